#include "tables/viescolaire/TablesDatees.h"

#include <algorithm>
#include <vector>

#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetBases.h"
#include "tables/CatalogueTables.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/MaintenanceCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/TvlAbsenceInternat.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlOrdresAbsenceInternat.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/EtatBase.h"

namespace tvl {

std::function<bool(const char* tag)> PanneTableDatee;

namespace {

// The courses a grid conversion cut at their day's end, told once the run has held.
std::vector<uint32_t> CoursFinisAvecLaJournee;

// What a table does for each change; nullptr where the change does not touch it.
struct TableDatee {
    const char* Tag;
    void (*DecalerOrigine)(double ancienneOrigine);
    void (*BornerAnnee)();
    void (*ConvertirGrille)(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour);
    void (*SupprimerJoursFermes)();
    void (*BornesDates)(double& premiere, double& derniere);
    // True when records go (would go, simulating).
    bool (*DecalerDebutJournee)(int32_t decalage, double nouveauDebut, bool simuler);
};

// The order is behaviour: the absences move before the lateness and the exclusions, whose rules
// read the absences; the bounds are asked in this order too.
const TableDatee kTablesDatees[] = {
    {".ABE", AbsencesDecalerOrigine, nullptr, AbsencesConvertirPlacesParJour, [] { AbsencesConvertirJoursOuvres(true); },
     AbsencesBornesDates, nullptr},
    {".RET", RetardsDecalerOrigine, nullptr, RetardsConvertirGrilleHoraire, RetardsSupprimerJoursNonOuvres, RetardsBornesDates, nullptr},
    {".PUN", PunitionsDecalerOrigine, nullptr, PunitionsConvertirPlacesGrilleHoraire, nullptr, PunitionsBornesDates, nullptr},
    {".ABP", AbsencesProfesseursDecalerOrigine, nullptr, AbsencesProfesseursConvertirGrille, nullptr, nullptr, nullptr},
    {".SAN", nullptr, nullptr, nullptr, nullptr, SanctionsBornesDates, nullptr},
    {".DIS", nullptr, [] {
         DispensesSupprimerAvantAnnee();
         DispensesAjusterFinAnnee();
     },
     nullptr, nullptr, DispensesBornesDates, nullptr},
    // dated by day and time, the visits follow the day's bounds of a new grid
    {".INF", [](double) { PassagesInfirmerieSuivreOrigine(); }, nullptr, [](int32_t, int32_t) { PassagesInfirmerieAjusterALaGrille(); },
     nullptr, PassagesInfirmerieBornes, [](int32_t, double debut, bool simuler) { return PassagesInfirmerieDecalerDebutJournee(debut, simuler); }},
    {".ABI", [](double) { AbsencesInternatSuivreOrigine(); }, nullptr, nullptr, nullptr, AbsencesInternatBornes, nullptr},
    // After the events that name their lessons. The courses give no bounds: a timetable usually
    // covers the whole year, which would hold the year's dates where they are.
    {".COU", [](double ancienneOrigine) { CoursDecalerSemaines(ancienneOrigine, OrigineGrille()); }, nullptr,
     [](int32_t minutes, int32_t places) {
         const std::vector<uint32_t> coupes = CoursConvertirGrille(minutes, places);
         CoursFinisAvecLaJournee.insert(CoursFinisAvecLaJournee.end(), coupes.begin(), coupes.end());
     },
     CoursSupprimerDemiJourneesFermees, nullptr, nullptr},
    {".ANC", [](double ancienneOrigine) { AnnulationsCoursDecalerSemaines(ancienneOrigine, OrigineGrille()); }, nullptr, nullptr,
     nullptr, AnnulationsCoursBornesDates, nullptr},
    {".RCR", [](double ancienneOrigine) { RelationsCoursSubstitutDecalerSemaines(ancienneOrigine, OrigineGrille()); }, nullptr,
     nullptr, nullptr, RelationsCoursSubstitutBornesDates, nullptr},
    // each entry stays on its lesson's date: its weeks move as its course's do
    {".CDC", [](double ancienneOrigine) { CahiersDeTexteDecalerSemaines(ancienneOrigine, OrigineGrille()); }, nullptr, nullptr,
     nullptr, nullptr, nullptr},
};

struct EchecTableDatee {};

// Every table's step in one bracket; on a failure the tables, the bracket's images and its notices
// go back to where the run found them.
bool Executer(const std::function<void(const TableDatee&)>& etape) {
    TCrochetTable crochet;
    try {
        MarquerCrochetBase();
        for (const TableDatee& t : kTablesDatees) {
            etape(t);
            if (PanneTableDatee && PanneTableDatee(t.Tag)) throw EchecTableDatee{};
        }
    } catch (...) {
        RevenirAuCrochetBaseMarque();
        ControlesDonnees.AfficherMessage(TraduireCle("TvlTablesDateesInchangees"), {});
        return false;
    }
    OublierCrochetBaseMarque();
    return true;
}

} // namespace

bool TablesDateesSuivreOrigine(double ancienneOrigine, bool bornerAnnee) {
    return Executer([&](const TableDatee& t) {
        if (t.DecalerOrigine) t.DecalerOrigine(ancienneOrigine);
        if (bornerAnnee && t.BornerAnnee) t.BornerAnnee();
    });
}

bool TablesDateesBornerAnnee() {
    return Executer([](const TableDatee& t) {
        if (t.BornerAnnee) t.BornerAnnee();
    });
}

bool TablesDateesConvertirGrille(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour) {
    CoursFinisAvecLaJournee.clear();
    const bool fait = Executer([&](const TableDatee& t) {
        if (t.ConvertirGrille) t.ConvertirGrille(anciennesMinutesParPlace, anciennesPlacesParJour);
    });
    if (fait) SignalerCoursFinisAvecLaJournee(CoursFinisAvecLaJournee);
    CoursFinisAvecLaJournee.clear();
    return fait;
}

bool TablesDateesSupprimerJoursFermes() {
    return Executer([](const TableDatee& t) {
        if (t.SupprimerJoursFermes) t.SupprimerJoursFermes();
    });
}

std::vector<const char*> TablesDateesDecalerDebutJournee(int32_t decalage, double nouveauDebut, bool simuler, bool* fait) {
    std::vector<const char*> pertes;
    if (fait) *fait = true;
    const int32_t minutes = GrilleHoraireBase.MinutesParPlace, places = GrilleCourante().PlacesParJour;
    // A table of places reads its places from the old day's start, as in a grid change to the same
    // grid, so that every record keeps its time of day; a table that says itself what it does
    // (the visits, dated by time) does that instead.
    const TDebutJourneeDeplace debut(minutes > 0 ? decalage * minutes : 0);
    const auto etape = [&](const TableDatee& t) {
        if (t.DecalerDebutJournee) {
            if (t.DecalerDebutJournee(decalage, nouveauDebut, simuler)) pertes.push_back(t.Tag);
            return;
        }
        if (!t.ConvertirGrille || decalage == 0 || minutes <= 0 || places <= 0) return;
        TUniteTable* u = UniteParTag(t.Tag);
        const uint32_t avant = u && u->Table() ? u->Compter() : 0;
        t.ConvertirGrille(minutes, places);
        if (u && u->Table() && u->Compter() < avant) pertes.push_back(t.Tag);
    };
    CoursFinisAvecLaJournee.clear();
    if (simuler) {
        // run, counted, then put back as the store found it: nothing is written
        TCrochetTable crochet;
        MarquerCrochetBase();
        for (const TableDatee& t : kTablesDatees) etape(t);
        RevenirAuCrochetBaseMarque();
    } else if (!Executer(etape)) {
        pertes.clear();
        if (fait) *fait = false;
    } else {
        SignalerCoursFinisAvecLaJournee(CoursFinisAvecLaJournee);
    }
    CoursFinisAvecLaJournee.clear();
    return pertes;
}

void TablesDateesBornes(double& premiere, double& derniere) {
    premiere = 9223372036854775808.0;
    derniere = 0;
    // each table starts from 2^63 and 0 and widens them to its own records
    for (const TableDatee& t : kTablesDatees) {
        if (!t.BornesDates) continue;
        double debut = 9223372036854775808.0, fin = 0;
        t.BornesDates(debut, fin);
        premiere = std::min(premiere, debut);
        derniere = std::max(derniere, fin);
    }
}

} // namespace tvl
