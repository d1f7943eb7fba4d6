/*
 * Gathers the record numbers that an export of a given kind writes, then walks them one at a time
 * through callbacks set on a TVyxFichierExport. BrancherParcoursExport installs the callbacks, and
 * they all work on the single state returned by ParcoursExport(), so only one run can be under way
 * at a time. The start callback fills the lists, the first-record and advance callbacks move the
 * current record, and the end callback empties the lists. Most kinds yield one line per number;
 * marks instead run a small state machine that yields a block of several lines per service. The
 * lists follow what the screens show when the matching list is open, and the extraction or a table
 * index otherwise.
 */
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
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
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
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"

namespace tvl {

// A function-local static, built on first use and kept for the whole program. What one run leaves
// in it is still there when the next starts, which is why the start callback resets the lists
// itself.
EtatParcoursExport& ParcoursExport() {
    static EtatParcoursExport etat;
    return etat;
}

// The school-life kinds are reached through the default branch, so a kind added to
// GenreExportVieScolaire counts as built here too, while an unknown number gives false from both.
bool GenreExportConstruit(int32_t genre) {
    switch (genre) {
    case kGenreExportMatieres: case kGenreExportProfesseurs: case kGenreExportClasses: case kGenreExportGroupes:
    case kGenreExportEleves: case kGenreExportServices: case kGenreExportResponsables: case kGenreExportMaitresDeStage:
    case kGenreExportEntreprises: case kGenreExportPersonnels: case kGenreExportInspecteurs: case kGenreExportNotes:
    case kGenreExportSequences: case kGenreExportOrientations: case kGenreExportCahierDeTextes: return true;
    default: return GenreExportVieScolaire(genre);
    }
}

bool GenreExportVieScolaire(int32_t genre) {
    switch (genre) {
    case kGenreExportAbsences: case kGenreExportAbsencesRepas: case kGenreExportRetards: case kGenreExportDispenses:
    case kGenreExportInfirmerie: return true;
    default: return false;
    }
}

namespace {

// Compared with OngletCourant in LireContexteServicesExport, to accept the service chooser of that
// tab as a source of chosen services.
constexpr int kOngletNotesExport = 3;

// Records kept from a previous year never appear, even when extracted.
template <class R>
std::vector<uint32_t> SansHistoriquesExport(const std::vector<uint32_t>& numeros) {
    // The order of the numbers received is kept, and a number whose record cannot be read is
    // dropped along with the historical ones.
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
    // Numeros must already be filled. Classes are counted by number, whereas GroupeCompterEleves
    // takes only dates and works on the current group, hence the cursor placed on each group by
    // SurEnregistrement.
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
    // Numeros and Responsables are parallel: entry i of the second tells which of the two
    // guardians in record i of the first is meant. A record with both guardians kept therefore
    // appears twice, for example Numeros {12, 12} with Responsables {0, 1}. Any change must push
    // to both lists together.
    if (ListeResponsablesMontree().Construite) {
        e.Numeros.clear();
        e.Responsables.clear();
        for (const LigneTriResponsable& l : LignesTriResponsables()) {
            e.Numeros.push_back(l.Responsables);
            // The open list numbers the guardians differently from the R array: its rank 2 becomes
            // index 1, and any other rank becomes index 0.
            e.Responsables.push_back(uint8_t(l.Rang == 2 ? 1 : 0));
        }
        return;
    }
    // The names are copied out of the record beside its number and guardian index, so the sort
    // compares strings without reading the table again.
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
    // Stability settles ties: guardians with the same name and first names stay in index order,
    // and within one record guardian 0 stays before guardian 1.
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
    // Any kind other than the four tested, subjects included, falls through to the subjects table.
    TUniteTable& u = genre == kListeParProfesseurs ? UniteProfesseurs()
                     : genre == kListeParClasses   ? UniteClasses()
                     : genre == kListeParGroupes   ? UniteGroupes()
                     : genre == kListeParEleves    ? UniteEleves()
                                                   : UniteMatieres();
    // A table that is not open gives an empty list instead of being walked.
    return u.Table() ? NumerosDansIndex(u, 1) : std::vector<uint32_t>{};
}

// The rows of the services list the chosen option gives, in the list's order, built in storage of
// the run's own so that the services screen keeps its list.
void ServicesExportes(EtatParcoursExport& e) {
    // Without a resource view there are no chosen resources to start from, so the list is built by
    // subject over every subject, whatever option was picked.
    const ContexteServicesExport contexte = LireContexteServicesExport();
    const uint8_t genre = contexte.GenreVue ? contexte.GenreVue : uint8_t(kListeParMatieres);
    const bool tous = e.ChoixServices == ChoixServicesExport::Tous || !contexte.GenreVue;
    TListeServices propre;
    {
        // The build and sort calls name no target list; the guard directs them to propre for the
        // length of this block. Both calls must stay inside the braces, while propre is declared
        // outside so that its rows can be read afterwards.
        TListeServicesPropre garde(propre);
        ConstruireListeServices(genre, tous ? RessourcesDuGenreExport(genre) : contexte.RessourcesChoisies, true, 0);
        TrierListeServices("", "");
    }
    e.SelectionServices = propre.Periodes.Selection;
    e.LignesServices.clear();
    e.Numeros.clear();
    for (const LigneService& l : propre.Lignes) {
        // This filter applies even when the rows were built from all resources. With the
        // selected-services option and no service chosen, every row is skipped and the run is
        // empty.
        if (e.ChoixServices == ChoixServicesExport::Selectionnes &&
            std::find(contexte.ServicesChoisis.begin(), contexte.ServicesChoisis.end(), l.Service) == contexte.ServicesChoisis.end())
            continue;
        // LignesServices and Numeros grow together, so the same rank reaches both the row and its
        // service number.
        e.LignesServices.push_back(l);
        e.Numeros.push_back(l.Service);
    }
}

// The pupil's entry of wish 1 at the latest of stages 6, 5 and 4; the entries' cursor put back when
// it stood on a record.
uint32_t EntreeOrientationExport(uint32_t eleve) {
    // Stays 0 when the pupil has no such entry. The search moves the cursor of the entries table,
    // so it first runs inside SurEnregistrement; if that could not stand on a record, the search
    // is run directly.
    uint32_t entree = 0;
    auto chercher = [&] {
        if (OrientationEleveDerniereEtape(eleve, 3)) entree = NumeroCourant(UniteOrientationsEleve());
    };
    if (!SurEnregistrement(UniteOrientationsEleve(), NumeroCourant(UniteOrientationsEleve()), chercher)) chercher();
    return entree;
}

// An entry whose course one extracted teacher teaches; with a teacher connected, one he teaches.
bool CahierVisibleExport(uint32_t cahier) {
    const auto c = LireEnregistrement<CahierDeTexte>(cahier);
    if (!c || !c->Cours) return false;
    // With a teacher connected, his link to the course decides alone and the extraction is not
    // looked at. Otherwise a single extracted teacher among those of the course is enough.
    if (ModeEnseignant()) return EstProfesseurDuCoursDonne(ProfesseurConnecte, c->Cours);
    for (uint32_t p : ListerProfesseursDuCours(c->Cours))
        if (const auto r = LireEnregistrement<Professeur>(p); r && r->Extrait) return true;
    return false;
}

std::vector<uint32_t> CahiersExportes() {
    std::vector<uint32_t> v;
    if (!UniteCahiersDeTexte().Table()) return v;
    for (uint32_t n : NumerosDansIndex(UniteCahiersDeTexte(), 2))
        if (CahierVisibleExport(n)) v.push_back(n);
    return v;
}

// Moves every per-record field of the state to one rank. A rank past the end sets Courant to 0 and
// returns false: with three numbers, rank 3 ends the walk. Since 0 means no record, no list may
// hold it as a number.
bool AllerAuRangExport(EtatParcoursExport& e, size_t rang) {
    e.Rang = rang;
    e.Courant = rang < e.Numeros.size() ? e.Numeros[rang] : 0;
    // Kinds that carry no guardian list leave Responsables empty, and the index is then 0.
    e.ResponsableCourant = rang < e.Responsables.size() ? e.Responsables[rang] : 0;
    e.OrientationCourante = e.Courant && e.Genre == kGenreExportOrientations ? EntreeOrientationExport(e.Courant) : 0;
    // Collects the courses of the entries walked. Inserting here, and not in the list building,
    // means only entries actually reached are recorded.
    if (e.Courant && e.Genre == kGenreExportCahierDeTextes)
        if (const auto c = LireEnregistrement<CahierDeTexte>(e.Courant)) e.CahiersRencontres.insert(c->Cours);
    return e.Courant != 0;
}

// ---- marks: one block of lines per service that has tests

void CollecterDevoirsNotesExport(EtatParcoursExport& e) {
    // Emptied before the test on Courant, so that a call without a current service leaves no tests
    // from the previous one.
    e.DevoirsService.clear();
    if (!e.Courant) return;
    // the run puts every cursor back at its end
    SurEnregistrement(UniteServices(), e.Courant, [&] {
        PourChaqueDevoirDuService(
                [](void* d) {
                    // The list comes back through the untyped pointer, so this cast must match the
                    // type of DevoirsService, passed below.
                    static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteTableDevoirs()));
                    return false;
                },
                &e.DevoirsService, true, false, false, false, nullptr, nullptr);
    });
}

// Needs ContexteNotes and OrdreNomsEleves, both prepared by the start callback, and a current
// service. The pupils are those of the service between the dates of the selected period.
void CollecterElevesNotesExport(EtatParcoursExport& e) {
    const double debut = e.ContexteNotes.Periodes.Selection.DateDebut, fin = e.ContexteNotes.Periodes.Selection.DateFin;
    std::vector<uint32_t> v;
    SurEnregistrement(UniteServices(), e.Courant, [&] {
        v = NumerosDuParcours(UniteEleves(), [&](auto rappel, void* d) { return ServiceParcourirEleves(rappel, d, debut, fin); });
    });
    // A pupil missing from the name order gets a rank equal to its size, one beyond the last. With
    // 300 ranked pupils, ranks run from 0 to 299 and an unranked one gets 300, so it is placed
    // last.
    auto rang = [&](uint32_t n) {
        const auto i = e.OrdreNomsEleves.find(n);
        return i == e.OrdreNomsEleves.end() ? e.OrdreNomsEleves.size() : i->second;
    };
    std::stable_sort(v.begin(), v.end(), [&](uint32_t a, uint32_t b) { return rang(a) < rang(b); });
    // unique compares neighbours only, so it has to follow the sort, which brings the repeated
    // entries of a ranked pupil side by side.
    v.erase(std::unique(v.begin(), v.end()), v.end());
    e.ElevesService = std::move(v);
    // The block opens before its pupil lines, so no pupil is current until AvancerNotesExport
    // reaches them.
    e.RangEleve = 0;
    e.EleveCourant = 0;
}

// From that row of the services list on, the first service with tests becomes current, its block
// starting; false when the list ends.
bool ServiceNotesSuivantExport(EtatParcoursExport& e, size_t depuis) {
    // Each rank tried becomes the current service, so on success e.Rang is where the next search
    // resumes with Rang + 1. A service with tests but no pupils still opens a block.
    for (size_t r = depuis; AllerAuRangExport(e, r); ++r) {
        CollecterDevoirsNotesExport(e);
        if (e.DevoirsService.empty()) continue;
        CollecterElevesNotesExport(e);
        e.LigneBloc = 0;
        return true;
    }
    e.DevoirsService.clear();
    e.ElevesService.clear();
    return false;
}

// A line kind whose field is not exported is skipped, so that every block ends.
void SauterLignesNotesExport(const TVyxFichierExport& c, EtatParcoursExport& e) {
    while (e.LigneBloc >= 1 && e.LigneBloc <= 3 && !ChampNotesExporte(c, 8 + e.LigneBloc)) ++e.LigneBloc;
    if (e.LigneBloc >= 4) {
        bool eleve = false;
        for (int32_t i = 13; i <= 17; ++i) eleve = eleve || ChampNotesExporte(c, i);
        if (!eleve) e.LigneBloc = 0;
    }
}

// LigneEnCours is the kind of line just written and LigneBloc the kind to come. If both are still
// equal on a test line, LigneBloc is pushed on here, or the same line would come round for ever. A
// LigneBloc of 0 means the block is over.
bool AvancerNotesExport(const TVyxFichierExport& c, EtatParcoursExport& e) {
    // a pupil line without the name field, or a test line without its field, still ends
    if (e.LigneEnCours >= 4 && e.LigneBloc == 4) e.LigneBloc = 5;
    else if (e.LigneEnCours >= 1 && e.LigneEnCours <= 3 && e.LigneBloc == e.LigneEnCours) ++e.LigneBloc;
    SauterLignesNotesExport(c, e);
    if (e.LigneBloc >= 4) {
        // 4 asks for the first pupil, 5 for the one after RangEleve. With three pupils the ranks
        // are 0, 1, 2; rank 3 then fails and the next service with tests is sought. An empty pupil
        // list fails at rank 0 the same way.
        const size_t rang = e.LigneBloc == 4 ? 0 : e.RangEleve + 1;
        if (rang < e.ElevesService.size()) {
            e.RangEleve = rang;
            e.EleveCourant = e.ElevesService[rang];
        } else {
            e.LigneBloc = 0;
            if (!ServiceNotesSuivantExport(e, e.Rang + 1)) return false;
        }
    } else if (e.LigneBloc == 0) {
        if (!ServiceNotesSuivantExport(e, e.Rang + 1)) return false;
    }
    // Set only once a line is known to follow; the next call compares it with LigneBloc to see
    // whether that line has moved on.
    e.LigneEnCours = e.LigneBloc;
    return true;
}

} // namespace

ContexteServicesExport LireContexteServicesExport() {
    ContexteServicesExport c;
    // Outside this range GenreVue and the chosen resources keep their defaults, which
    // ServicesExportes reads as having no view. The range test also guards the indexing of
    // SelectionRessources.
    if (VueRessourceCourante >= kVueRessourceMatieres && VueRessourceCourante <= kVueRessourceEleves) {
        c.GenreVue = uint8_t(VueRessourceCourante);
        const LongSet& choisis = SelectionRessources[VueRessourceCourante].Ensemble();
        // The set is numbered from 1 to Nombre inclusive, not from 0.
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

// Guardians, services and marks have no case and get an empty list from the default branch: the
// start callback fills them through ResponsablesExportes and ServicesExportes, which also set data
// parallel to the numbers.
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
    // the extracted pupils, those kept from a previous year included, in the extraction's order
    case kGenreExportOrientations:
        return NumerosDuParcours(UniteEleves(), [](auto rappel, void* d) { return ElevesParcourirExtraits(rappel, d); });
    case kGenreExportCahierDeTextes: return CahiersExportes();
    case kGenreExportSequences: {
        // no records: the slots of a day, numbered from 1
        std::vector<uint32_t> v;
        // With 8 slots a day the list is 1 to 8. Starting at 0 would end the walk at once, as
        // AllerAuRangExport takes 0 for no record.
        for (int32_t n = 1; n <= PlacesParJourGrille(); ++n) v.push_back(uint32_t(n));
        return v;
    }
    case kGenreExportAbsences: return UniteAbsences().Table() ? NumerosDansIndex(UniteAbsences(), 2) : std::vector<uint32_t>{};
    case kGenreExportAbsencesRepas: return UniteAbsencesRepas().Table() ? NumerosDansIndex(UniteAbsencesRepas(), 2) : std::vector<uint32_t>{};
    case kGenreExportRetards: return UniteRetards().Table() ? NumerosDansIndex(UniteRetards(), 2) : std::vector<uint32_t>{};
    case kGenreExportDispenses: return UniteDispenses().Table() ? NumerosDansIndex(UniteDispenses(), 2) : std::vector<uint32_t>{};
    case kGenreExportInfirmerie:
        return UnitePassagesInfirmerie().Table() ? NumerosDansIndex(UnitePassagesInfirmerie(), 1) : std::vector<uint32_t>{};
    default: return {};
    }
}

// Only sets callbacks; no record is read until the component fires them. The kind is captured by
// value because the callbacks run after this function has returned.
void BrancherParcoursExport(TVyxFichierExport& composant, int32_t genre) {
    composant.SurDebutExport = [genre](TVyxFichierExport&) {
        EtatParcoursExport& e = ParcoursExport();
        e.Genre = genre;
        e.Numeros = EnregistrementsExportes(genre);
        // Must be emptied even for kinds that do not use it: AllerAuRangExport reads it for any
        // kind and would pick up guardian indexes left by another run.
        e.Responsables.clear();
        e.LignesServices.clear();
        if (genre == kGenreExportResponsables) ResponsablesExportes(e);
        if (genre == kGenreExportServices || genre == kGenreExportNotes) ServicesExportes(e);
        e.LigneBloc = e.LigneEnCours = 0;
        e.DevoirsService.clear();
        e.ElevesService.clear();
        e.EleveCourant = 0;
        e.OrdreNomsEleves.clear();
        if (genre == kGenreExportNotes) {
            // Fixes the period whose dates select the pupils of each service, then ranks all
            // pupils once by their place in index 2, so that sorting each service's pupils needs
            // only a lookup.
            e.ContexteNotes = ContexteCalculAffiche();
            const std::vector<uint32_t> noms = NumerosDansIndex(UniteEleves(), 2);
            for (size_t i = 0; i < noms.size(); ++i) e.OrdreNomsEleves[noms[i]] = i;
        }
        // Has to come after Numeros is filled, since the counts are made for exactly those
        // numbers.
        if (genre == kGenreExportClasses || genre == kGenreExportGroupes) CompterEffectifsExport(e);
        // the notebook's bar counts every entry, visible or not; the time sequences' the records of
        // the sequences table, whatever the slots a day
        e.TotalPas = int32_t(genre == kGenreExportCahierDeTextes ? NumerosDansIndex(UniteCahiersDeTexte(), 2).size()
                             : genre == kGenreExportSequences    ? NumerosDansIndex(UniteSequences(), 1).size()
                                                                 : e.Numeros.size());
        AllerAuRangExport(e, 0);
    };
    composant.SurSauverPointeurs = [](TVyxFichierExport&) { SauverPositionsTables(); };
    composant.SurRestaurerPointeurs = [](TVyxFichierExport&) { RestaurerPositionsTables(); };
    composant.SurAccederAuPremier = [genre](TVyxFichierExport& c) {
        EtatParcoursExport& e = ParcoursExport();
        // the dBase writer fires no start event
        if (c.TypeFichier == 1) c.SurDebutExport(c);
        // The preview needs both a receiving list and destination 1; the header goes in first so
        // that it precedes the lines added by the advance callback.
        if (e.Apercu && c.Destination == 1 && c.AvecEntete()) e.Apercu->push_back(c.Entete());
        e.Pas = 0;
        // The start callback has already gone to rank 0 and may have recorded a course, so the set
        // is emptied before that rank is visited again below.
        e.CahiersRencontres.clear();
        if (e.Genre == kGenreExportNotes) {
            e.LigneBloc = e.LigneEnCours = 0;
            // Returns false when no service has tests, leaving the export without any marks line.
            return ServiceNotesSuivantExport(e, 0);
        }
        return AllerAuRangExport(e, 0);
    };
    composant.SurAvancer = [](TVyxFichierExport& c) {
        EtatParcoursExport& e = ParcoursExport();
        // Must come before the move: the line is built from the current record, which the calls
        // below replace.
        if (e.Apercu && c.Destination == 1) e.Apercu->push_back(c.LigneCourante());
        if (e.Genre == kGenreExportNotes) {
            // the bar is full from the 50th line on
            AvancerFicheProgression(nullptr, std::min(++e.Pas, 50), 50, false);
            return AvancerNotesExport(c, e);
        }
        // the guidance walk counts no step
        if (e.Genre == kGenreExportOrientations) return AllerAuRangExport(e, e.Rang + 1);
        // the bar moves only while the assistant has opened the window
        AvancerFicheProgression(nullptr, std::min(++e.Pas, e.TotalPas), e.TotalPas, false);
        return AllerAuRangExport(e, e.Rang + 1);
    };
    composant.SurFinExport = [](TVyxFichierExport&) {
        EtatParcoursExport& e = ParcoursExport();
        // -1 stands for no run under way. CahiersRencontres is left alone here, so the courses met
        // can still be read after the export, until the next run reaches its first record.
        e.Genre = -1;
        e.Numeros.clear();
        e.Responsables.clear();
        e.LignesServices.clear();
        e.Effectifs.clear();
        e.DevoirsService.clear();
        e.ElevesService.clear();
        e.OrdreNomsEleves.clear();
        e.EleveCourant = 0;
        e.LigneBloc = 0;
        e.Courant = 0;
        e.OrientationCourante = 0;
    };
}

} // namespace tvl
