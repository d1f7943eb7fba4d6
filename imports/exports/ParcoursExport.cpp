#include "imports/exports/ParcoursExport.h"

#include <algorithm>

#include "basefile/FamillesTables.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/VclImportExport.h"
#include "dialogs/LignesMaitresDeStage.h"
#include "people/LignesAgents.h"
#include "people/pupils/guardians/LignesResponsables.h"
#include "marks/saisie/EcnLstService.h"
#include "people/FicheServices.h"
#include "platform/windows/Collation.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

EtatParcoursExport& ParcoursExport() {
    static EtatParcoursExport etat;
    return etat;
}

bool GenreExportConstruit(int32_t genre) {
    switch (genre) {
    case kGenreExportMatieres: case kGenreExportProfesseurs: case kGenreExportClasses: case kGenreExportGroupes:
    case kGenreExportEleves: case kGenreExportServices: case kGenreExportResponsables: case kGenreExportMaitresDeStage:
    case kGenreExportEntreprises: case kGenreExportPersonnels: case kGenreExportInspecteurs: return true;
    default: return false;
    }
}

namespace {

constexpr int kOngletNotesExport = 3;

// Records kept from a previous year never appear, even when extracted.
template <class R>
std::vector<uint32_t> SansHistoriquesExport(const std::vector<uint32_t>& numeros) {
    std::vector<uint32_t> v;
    for (uint32_t n : numeros) {
        const auto r = LireEnregistrement<R>(n);
        if (r && !r->Historique) v.push_back(n);
    }
    return v;
}

// The staff or inspectors as their open list shows them; otherwise the extracted ones.
std::vector<uint32_t> AgentsExportes(bool inspecteurs) {
    if ((inspecteurs ? ListeInspecteursMontree() : ListePersonnelsMontree()).Construite) {
        std::vector<uint32_t> v;
        for (const LigneListeAgents& l : inspecteurs ? LignesInspecteursMontrees() : LignesPersonnelsMontrees()) v.push_back(l.Agent);
        return v;
    }
    return NumerosDuParcours(UniteAgents(), [inspecteurs](auto rappel, void* d) {
        return inspecteurs ? AgentsParcourirInspecteursExtraits(rappel, d) : AgentsParcourirExtraitsSaufInspecteurs(rappel, d);
    });
}

// The head counts of the classes or groups of the run over the current period.
void CompterEffectifsExport(EtatParcoursExport& e) {
    e.Effectifs.clear();
    const double debut = DateDebutPeriodeCourante(), fin = DateFinPeriodeCourante();
    for (uint32_t n : e.Numeros) {
        if (e.Genre == kGenreExportClasses) e.Effectifs[n] = uint32_t(ElevesDeClasseEntreDates(n, debut, fin).size());
        else SurEnregistrement(UniteGroupes(), n, [&] { e.Effectifs[n] = GroupeCompterEleves(debut, fin); });
    }
}

// The guardians as their open list shows them; otherwise, as that list gathers them, each named
// guardian in the extraction, by name (then first names).
void ResponsablesExportes(EtatParcoursExport& e) {
    if (ListeResponsablesMontree().Construite) {
        e.Numeros.clear();
        e.Responsables.clear();
        for (const LigneTriResponsable& l : LignesTriResponsables()) {
            e.Numeros.push_back(l.Responsables);
            e.Responsables.push_back(uint8_t(l.Rang == 2 ? 1 : 0));
        }
        return;
    }
    struct Ligne {
        std::string Nom, Prenoms;
        uint32_t Numero;
        uint8_t Rang;
    };
    std::vector<Ligne> lignes;
    for (uint32_t n : NumerosDansIndex(UniteResponsables(), 1)) {
        const auto r = LireEnregistrement<Responsables>(n);
        if (!r) continue;
        for (uint8_t k = 0; k < 2; ++k)
            if (r->R[k].Nom.Longueur && r->R[k].Extrait) lignes.push_back({r->R[k].Nom.Texte(), r->R[k].Prenoms.Texte(), n, k});
    }
    std::stable_sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) {
        const int c = win::CompareIgnoreCase1252(a.Nom, b.Nom);
        return c != 0 ? c < 0 : win::CompareIgnoreCase1252(a.Prenoms, b.Prenoms) < 0;
    });
    e.Numeros.clear();
    e.Responsables.clear();
    for (const Ligne& l : lignes) {
        e.Numeros.push_back(l.Numero);
        e.Responsables.push_back(l.Rang);
    }
}

// The internship masters as their open list shows them; otherwise those of the pupils of every
// active class over the school year, each once.
std::vector<uint32_t> MaitresDeStageExportes() {
    const ListeMaitresDeStageMontree montree = LireListeMaitresDeStageMontree();
    if (montree.Construite) return montree.Maitres;
    std::vector<uint32_t> classes;
    if (UniteClasses().Table())
        classes = NumerosDuParcours(UniteClasses(), [](auto rappel, void* d) { return ClassesParcourirActives(rappel, d); });
    return MaitresDeStageDesClasses(classes);
}

// Every record of a resource kind of the services list.
std::vector<uint32_t> RessourcesDuGenreExport(uint8_t genre) {
    TUniteTable& u = genre == kListeParProfesseurs ? UniteProfesseurs()
                     : genre == kListeParClasses   ? UniteClasses()
                     : genre == kListeParGroupes   ? UniteGroupes()
                     : genre == kListeParEleves    ? UniteEleves()
                                                   : UniteMatieres();
    return u.Table() ? NumerosDansIndex(u, 1) : std::vector<uint32_t>{};
}

// The rows of the services list the chosen option gives, in the list's order, built in storage of
// the run's own so that the services screen keeps its list.
void ServicesExportes(EtatParcoursExport& e) {
    const ContexteServicesExport contexte = LireContexteServicesExport();
    const uint8_t genre = contexte.GenreVue ? contexte.GenreVue : uint8_t(kListeParMatieres);
    const bool tous = e.ChoixServices == ChoixServicesExport::Tous || !contexte.GenreVue;
    TListeServices propre;
    {
        TListeServicesPropre garde(propre);
        ConstruireListeServices(genre, tous ? RessourcesDuGenreExport(genre) : contexte.RessourcesChoisies, true, 0);
        TrierListeServices("", "");
    }
    e.SelectionServices = propre.Periodes.Selection;
    e.LignesServices.clear();
    e.Numeros.clear();
    for (const LigneService& l : propre.Lignes) {
        if (e.ChoixServices == ChoixServicesExport::Selectionnes &&
            std::find(contexte.ServicesChoisis.begin(), contexte.ServicesChoisis.end(), l.Service) == contexte.ServicesChoisis.end())
            continue;
        e.LignesServices.push_back(l);
        e.Numeros.push_back(l.Service);
    }
}

bool AllerAuRangExport(EtatParcoursExport& e, size_t rang) {
    e.Rang = rang;
    e.Courant = rang < e.Numeros.size() ? e.Numeros[rang] : 0;
    e.ResponsableCourant = rang < e.Responsables.size() ? e.Responsables[rang] : 0;
    return e.Courant != 0;
}

} // namespace

ContexteServicesExport LireContexteServicesExport() {
    ContexteServicesExport c;
    if (VueRessourceCourante >= kVueRessourceMatieres && VueRessourceCourante <= kVueRessourceEleves) {
        c.GenreVue = uint8_t(VueRessourceCourante);
        const LongSet& choisis = SelectionRessources[VueRessourceCourante].Ensemble();
        for (uint32_t i = 1; i <= choisis.Nombre; ++i) c.RessourcesChoisies.push_back(choisis[i]);
    }
    // the services tab's list, or on the marks tab the chooser of the services of that view
    if (FicheServices()) {
        c.AffichageServices = true;
        c.ServicesChoisis = ServicesSelectionnes();
    } else if (OngletCourant == kOngletNotesExport && c.GenreVue) {
        c.AffichageServices = true;
        if (ListeServicesSelectionAncree()) c.ServicesChoisis = SelectionServices.Services;
    }
    return c;
}

std::vector<uint32_t> EnregistrementsExportes(int32_t genre) {
    switch (genre) {
    case kGenreExportMatieres:
        return NumerosDuParcours(UniteMatieres(), [](auto rappel, void* d) { return MatieresParcourirExtraites(rappel, d); });
    case kGenreExportProfesseurs:
        return SansHistoriquesExport<Professeur>(
                NumerosDuParcours(UniteProfesseurs(), [](auto rappel, void* d) { return ProfesseursParcourirExtraits(rappel, d); }));
    case kGenreExportClasses: return SansHistoriquesExport<Classe>(ClassesExtraites());
    case kGenreExportGroupes: return GroupesExtraits();
    case kGenreExportEleves:
        return SansHistoriquesExport<Eleve>(
                NumerosDuParcours(UniteEleves(), [](auto rappel, void* d) { return ElevesParcourirExtraits(rappel, d); }));
    case kGenreExportMaitresDeStage: return MaitresDeStageExportes();
    case kGenreExportEntreprises: return NumerosDansIndex(UniteEntreprises(), 2);
    case kGenreExportPersonnels: return AgentsExportes(false);
    case kGenreExportInspecteurs: return AgentsExportes(true);
    default: return {};
    }
}

void BrancherParcoursExport(TVyxFichierExport& composant, int32_t genre) {
    composant.SurDebutExport = [genre](TVyxFichierExport&) {
        EtatParcoursExport& e = ParcoursExport();
        e.Genre = genre;
        e.Numeros = EnregistrementsExportes(genre);
        e.Responsables.clear();
        e.LignesServices.clear();
        if (genre == kGenreExportResponsables) ResponsablesExportes(e);
        if (genre == kGenreExportServices) ServicesExportes(e);
        if (genre == kGenreExportClasses || genre == kGenreExportGroupes) CompterEffectifsExport(e);
        AllerAuRangExport(e, 0);
    };
    composant.SurSauverPointeurs = [](TVyxFichierExport&) { SauverPositionsTables(); };
    composant.SurRestaurerPointeurs = [](TVyxFichierExport&) { RestaurerPositionsTables(); };
    composant.SurAccederAuPremier = [genre](TVyxFichierExport& c) {
        EtatParcoursExport& e = ParcoursExport();
        // the dBase writer fires no start event
        if (c.TypeFichier == 1) c.SurDebutExport(c);
        if (e.Apercu && c.Destination == 1 && c.AvecEntete()) e.Apercu->push_back(c.Entete());
        e.Pas = 0;
        return AllerAuRangExport(e, 0);
    };
    composant.SurAvancer = [](TVyxFichierExport& c) {
        EtatParcoursExport& e = ParcoursExport();
        if (e.Apercu && c.Destination == 1) e.Apercu->push_back(c.LigneCourante());
        // the bar moves only while the assistant has opened the window
        const int32_t total = int32_t(e.Numeros.size());
        AvancerFicheProgression(nullptr, std::min(++e.Pas, total), total, false);
        return AllerAuRangExport(e, e.Rang + 1);
    };
    composant.SurFinExport = [](TVyxFichierExport&) {
        EtatParcoursExport& e = ParcoursExport();
        e.Genre = -1;
        e.Numeros.clear();
        e.Responsables.clear();
        e.LignesServices.clear();
        e.Effectifs.clear();
        e.Courant = 0;
    };
}

} // namespace tvl
