#include "imports/exports/ParcoursExport.h"

#include "basefile/FamillesTables.h"
#include "imports/texte/VclImportExport.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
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
    case kGenreExportEleves: case kGenreExportPersonnels: case kGenreExportInspecteurs: return true;
    default: return false;
    }
}

namespace {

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

std::vector<uint32_t> AgentsExportes(bool inspecteurs) {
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

bool AllerAuRangExport(EtatParcoursExport& e, size_t rang) {
    e.Rang = rang;
    e.Courant = rang < e.Numeros.size() ? e.Numeros[rang] : 0;
    return e.Courant != 0;
}

} // namespace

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
        return AllerAuRangExport(e, 0);
    };
    composant.SurAvancer = [](TVyxFichierExport& c) {
        EtatParcoursExport& e = ParcoursExport();
        if (e.Apercu && c.Destination == 1) e.Apercu->push_back(c.LigneCourante());
        return AllerAuRangExport(e, e.Rang + 1);
    };
    composant.SurFinExport = [](TVyxFichierExport&) {
        EtatParcoursExport& e = ParcoursExport();
        e.Genre = -1;
        e.Numeros.clear();
        e.Effectifs.clear();
        e.Courant = 0;
    };
}

} // namespace tvl
