// The meals missed: marking and clearing a pupil's meals with their follow-up, the set changes,
// the two layouts byte for byte with the merge, the walks and counts around the year's first date,
// the text of a record and the mail-merge criteria.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiClasses.h"
#include "tables/EssaiTables.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/VieScolairePourDonnees.h"

using namespace tvl;

namespace {

// Exercises the missed-meal records of one pupil against real tables in a base prepared anew for
// each test. The fixture defines the tables, sets a 365-day school year starting at PAbsences and
// creates the pupil; the tests then create, change, walk, save and reload records. Many of the
// calls take no pupil, class or record and act on the current one, so the moves between records
// must stay in order. Test dates are mostly offsets from PAbsences, which makes PAbsences - 1 the
// last day before the year.
constexpr double PAbsences = 45900;

// The records a walk visits.
template <class Parcours>
uint32_t Visites(Parcours&& parcourir) {
    uint32_t n = 0;
    // The callback captures nothing and gets the count through the void pointer, the form the
    // walks accept. Its 0 asks for the next record; another value is handed back by the walk, as
    // the 7 in AnneeTexteEtCriteres shows.
    parcourir(
        [](void* p) {
            ++*static_cast<uint32_t*>(p);
            return 0;
        },
        &n);
    return n;
}

class AbsencesRepas_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteEleves(), &UniteClasses(), &UniteRelationsClasseEleve(), &UniteAbsencesRepas(), &UniteSuivis()})
            u->DefinirTable();
        // The calendar is read first and written back, so that only its two dates change.
        CalendrierBase c = LireCalendrier();
        c.PremierJour = PAbsences;
        c.DernierJour = PAbsences + 364;
        EcrireCalendrier(c);
        eleve = Eleve_("DURAND");
    }
    void TearDown() override {
        VieScolaireDonnees = {};
        // The layout test sets these two globals; left as they are, they would change how a later
        // test loads its records.
        ModeTransfert = false;
        VersionFichierLu = VersionFichier{};
        essai::RendreBase();
    }
    // Returns the record number, not the ident. Code that compares with disk bytes must convert it
    // with EleveIdentParHandle.
    static uint32_t Eleve_(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // The ident of the meal absence of each follow-up, in record order.
    static std::vector<uint32_t> RepasSuivis() {
        std::vector<uint32_t> v;
        ParcourirSuivis(
            [](void* p) {
                // Reference holds a record number, whose meaning depends on Genre. The record read
                // here is used only when the kind is a meal absence and the read succeeded.
                const auto repas = LireEnregistrement<AbsenceRepas>(SuiviCourant().Reference);
                if (SuiviCourant().Genre == kSuiviAbsenceRepas && repas) static_cast<std::vector<uint32_t>*>(p)->push_back(repas->Ident);
                return false;
            },
            &v);
        return v;
    }
    uint32_t eleve = 0;
    // What the school-life tables install at start comes back after the wipe of the tear-down.
    essai::GardeCrochet<VieScolairePourDonnees> gardeVieScolaire{VieScolaireDonnees};
};

TEST_F(AbsencesRepas_, MidiPuisSoirPuisEffaces) {
    // MarquerRepasManque and EffacerRepasManque take no pupil: they work on the current one.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    MarquerRepasManque(0, PAbsences + 3);
    MarquerRepasManque(1, PAbsences + 3);
    EXPECT_EQ(RepasSuivis(), (std::vector<uint32_t>{1})) << "one follow-up for the day, not one per meal";
    ASSERT_EQ(AbsencesRepasCompter(), 1u);
    ASSERT_TRUE(ChercherAbsenceRepasEleve(PAbsences + 3));
    // Meals add up as bits in one record: meal 0 gives 1, meal 1 gives 2, together 3. The count
    // below is therefore 2 meals for a single record.
    EXPECT_EQ(AbsenceRepasCourante().Repas, 3);
    EXPECT_EQ(CompterRepasManquesEleve(PAbsences, PAbsences + 364), 2u);
    // Clearing one meal leaves the other's bit, so the record stays; it goes only when the second
    // clearing leaves no meal.
    EffacerRepasManque(0, PAbsences + 3);
    EXPECT_EQ(AbsencesRepasCompter(), 1u);
    EffacerRepasManque(1, PAbsences + 3);
    EXPECT_EQ(AbsencesRepasCompter(), 0u);
    EXPECT_EQ(RepasSuivis(), (std::vector<uint32_t>{})) << "the follow-up goes with it";
    EXPECT_FALSE(CreerAbsenceRepas(999, 1, PAbsences)) << "no such pupil";
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 1, PAbsences));
    // Taken after a successful creation: the refused duplicate must not use up an ident.
    const uint32_t compteur = UniteAbsencesRepas().Compteur();
    EXPECT_FALSE(CreerAbsenceRepas(eleve, 2, PAbsences)) << "one record a pupil and day";
    EXPECT_EQ(UniteAbsencesRepas().Compteur(), compteur);
}

TEST_F(AbsencesRepas_, EnsemblesRendentLesChanges) {
    LongSet absences{};
    LongSetInitialiser(absences);
    for (double d : {PAbsences + 1, PAbsences + 2, PAbsences + 3}) {
        ASSERT_TRUE(CreerAbsenceRepas(eleve, 1, d));
        LongSetAjouter(StockageNumeroRecordCourant(UniteAbsencesRepas().Table()), absences);
    }
    // The deleted record's number is still in the set. The next change drops it, so the set ends
    // with the 2 records really changed out of 3.
    SupprimerAbsenceRepasNumero(absences[2]);
    ModifierReglementAbsencesRepasDuTableau(absences, true);
    EXPECT_EQ(absences.Nombre, 2u);
    EXPECT_EQ(CompterRepasNonReglesClasse(0, PAbsences, PAbsences + 364), 0u);
    ModifierLettreTypeAbsencesRepasDuTableau(absences, 4242);
    EXPECT_EQ(absences.Nombre, 2u) << "a missing letter template changes nothing";
    LongSetLiberer(absences);
}

// Deleting or archiving a pupil takes his missed meals with him, and only his.
TEST_F(AbsencesRepas_, SuppressionsAvecLEleve) {
    const uint32_t autre = Eleve_("MARTIN");
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 1, PAbsences + 1));
    ASSERT_TRUE(CreerAbsenceRepas(autre, 1, PAbsences + 2));
    const uint32_t a = StockageNumeroRecordCourant(UniteAbsencesRepas().Table());
    ASSERT_TRUE(CreerAbsenceRepas(autre, 2, PAbsences + 3));
    // SupprimerEleve and ArchiverEleve act on the current pupil, hence the move before each. Of
    // the three records, the two of this pupil go and one remains.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), autre));
    SupprimerEleve();
    EXPECT_EQ(AbsencesRepasCompter(), 1u);
    EXPECT_FALSE(StockageAllerAuRecord(UniteAbsencesRepas().Table(), a));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    ASSERT_TRUE(ArchiverEleve());
    EXPECT_EQ(AbsencesRepasCompter(), 0u);
}

TEST_F(AbsencesRepas_, DeuxDispositionsEtFusion) {
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 2, PAbsences + 7));
    ASSERT_TRUE(ModifierAbsenceRepasPublipostage(0, true, PAbsences + 30));
    ASSERT_TRUE(ModifierReglementAbsenceRepas(true));
    FluxBaseMemoire flux;
    AbsencesRepasEnregistrer(flux, nullptr);
    essai::Octets attendu(48);
    // The pupil is written by ident, not by record number. The date is a double at 8, the meals a
    // byte at 16 and the due date a double at 24.
    attendu.U32(0, 1).U32(4, EleveIdentParHandle(eleve)).Double(8, PAbsences + 7).U8(16, 2).U8(17, 1).Double(24, PAbsences + 30).U8(32, 1);
    EXPECT_EQ(flux.Octets(), attendu.Vecteur());
    // A base of version 8: 24 bytes, the follow-up fields empty, a follow-up each after the load.
    UniteAbsencesRepas().DefinirTable();
    UniteSuivis().DefinirTable();
    // The stream carries no version of its own, so the layout must be chosen here, before the
    // load.
    VersionFichierLu = {8, 0, 5, 0};
    essai::Octets ancien(24);
    ancien.U32(0, 5).U32(4, EleveIdentParHandle(eleve)).Double(8, PAbsences + 8).U8(16, 3);
    FluxBaseMemoire lu(ancien.Vecteur());
    AbsencesRepasCharger(lu, 1);
    AbsencesRepasCompleterSuivisApresChargement(false);
    ASSERT_EQ(AbsencesRepasCompter(), 1u);
    ASSERT_TRUE(AbsencesRepasTrouverParIdent(5));
    EXPECT_EQ(AbsenceRepasCourante().Repas, 3);
    EXPECT_EQ(AbsenceRepasCourante().Regle, 0);
    EXPECT_EQ(AbsenceRepasCourante().DateEcheance, 0);
    EXPECT_EQ(RepasSuivis(), (std::vector<uint32_t>{5}));
    // A merge: the known ident is paired, not created again.
    VersionFichierLu = VersionFichier{};
    ModeTransfert = true;
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    // The hook set below refers to a local vector, so the former hook must return before that
    // vector is gone.
    essai::GardeCrochet garde(FichierBaseDonnees);
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int, uint32_t lu, uint32_t base) { paires.push_back({lu, base}); };
    FluxBaseMemoire meme;
    AbsencesRepasEnregistrer(meme, nullptr);
    FluxBaseMemoire relu(meme.Octets());
    AbsencesRepasCharger(relu, 1);
    EXPECT_EQ(AbsencesRepasCompter(), 1u);
    EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{5, 5}}));
}

// A letter falls due on its day by the program's today, whatever the hour.
TEST_F(AbsencesRepas_, EcheanceSelonLAujourdhuiDuProgramme) {
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 1, PAbsences + 2));
    ASSERT_TRUE(ModifierAbsenceRepasPublipostage(0, true, PAbsences + 10));
    CriteresPublipostage criteres{};
    criteres.DateDebut = PAbsences;
    criteres.DateFin = PAbsences + 364;
    criteres.Reglement = 3;
    criteres.EcheanceSeulement = true;
    essai::GardeCrochet gardeJour(AujourdhuiPeriodes);
    // Being static, it can be read by the lambda without a capture and changed between cases.
    static double maintenant = 0;
    AujourdhuiPeriodes = [] { return maintenant; };
    const struct {
        double Maintenant;
        // The comparison is by whole days: for a due date of +10, 9.99 is still day 9 and not due,
        // while 10 and 10.9 are both day 10 and due.
        bool Echu;
    } cas[] = {{PAbsences + 9.99, false}, {PAbsences + 10, true}, {PAbsences + 10.9, true}};
    for (const auto& c : cas) {
        maintenant = c.Maintenant;
        EXPECT_EQ(AbsenceRepasSatisfaitCriteres(criteres), c.Echu) << c.Maintenant - PAbsences;
    }
}

// Far east of Greenwich the local day runs ahead of UTC's for most of the day: without a today of
// its own the program takes the local one.
TEST_F(AbsencesRepas_, EcheanceDuJourLocalEtNonUTC) {
    const char* ancien = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the text that getenv returned.
    const std::string garde = ancien ? ancien : "";
    // The sign in these zone names is reversed: this is UTC+14. At 12:00 UTC it is already 02:00
    // on the next local day.
    setenv("TZ", "Etc/GMT-14", 1);
    tzset();
    const double local = std::floor(Maintenant());
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 1, PAbsences + 2));
    CriteresPublipostage criteres{};
    criteres.DateDebut = PAbsences;
    criteres.DateFin = PAbsences + 364;
    criteres.Reglement = 3;
    criteres.EcheanceSeulement = true;
    ASSERT_TRUE(ModifierDateEcheanceAbsenceRepas(local));
    // Both answers are kept and checked only once the time zone is restored.
    const bool echuAujourdhui = AbsenceRepasSatisfaitCriteres(criteres);
    ASSERT_TRUE(ModifierDateEcheanceAbsenceRepas(local + 1));
    const bool echuDemain = AbsenceRepasSatisfaitCriteres(criteres);
    if (ancien) {
        setenv("TZ", garde.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_TRUE(echuAujourdhui);
    EXPECT_FALSE(echuDemain);
}

TEST_F(AbsencesRepas_, AnneeTexteEtCriteres) {
    ASSERT_TRUE(CreerClasse("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    // The pupil is in the class from day 0 to day 20 only, so both records below fall outside his
    // stay.
    ASSERT_TRUE(CreerRelationClasseEleve(classe, eleve, PAbsences, PAbsences + 20));
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 3, PAbsences - 1));
    ASSERT_TRUE(CreerAbsenceRepas(eleve, 2, PAbsences + 40));
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    EXPECT_TRUE(ChercherAbsenceRepasEleve(PAbsences - 1)) << "the day before the year is found";
    // The range starts at -10, yet the record of day -1 is left out: the count, like the plain
    // walk below, begins at the year's first day.
    EXPECT_EQ(CompterRepasManquesEleve(PAbsences - 10, PAbsences + 364), 1u) << "but not counted";
    EXPECT_EQ(Visites(ParcourirAbsencesRepasEleve), 1u);
    EXPECT_EQ(ParcourirAbsencesRepasEleveDate([](void*) { return 7; }, nullptr, PAbsences - 1), 0);
    EXPECT_EQ(ParcourirAbsencesRepasEleveDate([](void*) { return 7; }, nullptr, PAbsences + 40), 7);
    // By places of the grid: the record of the 41st day at its day's first place.
    const int32_t place = int32_t(ConvertirDateEnPlace(PAbsences + 40));
    ASSERT_GT(place, 0);
    auto parPlaces = [](int32_t a, int32_t b) {
        return Visites([=](RappelAbsencesRepas r, void* d) { return ParcourirAbsencesRepasElevePlaces(r, d, a, b); });
    };
    EXPECT_EQ(parPlaces(place, place), 1u);
    EXPECT_EQ(parPlaces(place + 1, 1 << 30), 0u);
    CriteresPublipostage criteres{};
    criteres.DateDebut = PAbsences - 5;
    criteres.DateFin = PAbsences + 364;
    criteres.Reglement = 2;
    // Unlike the plain walk, the filtered one follows the criteria's own dates: from -5 it also
    // reaches day -1, hence 2. Neither record is settled, so Reglement 2 keeps both and 1 keeps
    // none.
    EXPECT_EQ(Visites([&](RappelAbsencesRepas r, void* d) { return ParcourirAbsencesRepasEleveFiltre(criteres, r, d); }), 2u);
    criteres.Reglement = 1;
    EXPECT_EQ(Visites([&](RappelAbsencesRepas r, void* d) { return ParcourirAbsencesRepasEleveFiltre(criteres, r, d); }), 0u);
    // The class walk visits the pupil who left it, with all his records of the year.
    StockageAllerAuRecord(UniteClasses().Table(), classe);
    // The dates choose the pupils, not the records: 10 to 30 overlaps the stay of 0 to 20, so the
    // record of day 40 is visited although it lies outside the range.
    EXPECT_EQ(Visites([](RappelAbsencesRepas r, void* d) { return ParcourirAbsencesRepasClasse(r, d, PAbsences + 10, PAbsences + 30); }), 1u);
    EXPECT_EQ(CompterRepasNonReglesClasse(classe, PAbsences, PAbsences + 364), 1u);
    // Finding the record also makes it current, and FormaterAbsenceRepas writes the current one.
    ASSERT_TRUE(ChercherAbsenceRepasEleve(PAbsences + 40));
    std::string texte;
    FormaterAbsenceRepas(texte);
    EXPECT_EQ(texte, FormaterDateHeure("ddd", PAbsences + 40) + " " + FormaterDateHeure("dd/mm", PAbsences + 40) + " " +
                         TraduireCle("TvlAbsenceRepasSoir") + " ");
    double premiere = 0, derniere = 0;
    // The extremes cover the whole table, without the limit of the school year, so day -1 counts
    // here.
    DatesExtremesAbsencesRepas(premiere, derniere);
    EXPECT_EQ(premiere, PAbsences - 1);
    EXPECT_EQ(derniere, PAbsences + 40);
    UniteAbsencesRepas().DefinirTable();
    DatesExtremesAbsencesRepas(premiere, derniere);
    // With no record the first date stays at 2^63, above any real date, and the last at 0. A first
    // date later than the last thus means an empty table.
    EXPECT_EQ(premiere, 9223372036854775808.0);
    EXPECT_EQ(derniere, 0);
}

} // namespace
