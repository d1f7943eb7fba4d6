// The absence statistics per stream over a small base, figures worked out by hand: one stream per
// pupil profile so that each row shows where its pupil falls in the three counting modes (the band
// edges 3.99, 4, 10 and 10.5 computed half-days, raw 3, 4, 10 and 11, a typed report-card count,
// settled absences kept out of the bands but in the total); the two figures below the table with
// their rounding; a stream kind without stream; the sort on a count and back on the stream column;
// a pupil in two classes of one stream and twice in one class.
//
// The grid here has five places a day: three in the morning (one is 0.33 computed half-day) and two
// in the afternoon (one is 0.5), so that 3.99 and 10.5 computed half-days can be reached.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tables/EssaiQuinzaine.h"
#include "GardeCrochet.h"
#include "recordstore/Stockage.h"
#include "schoollife/stats/StatFiliereAbs.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlFiliere.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"

using namespace tvl;

namespace {

using QStatFiliere = essai::Quinzaine;

double JourStatFiliere() { return QStatFiliere::Jour(30, 6); }

class StatFiliereAbs_ : public ::testing::Test {
protected:
    essai::Quinzaine quinzaine;
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<AdministrationPourDonnees> administration_{AdministrationDonnees};
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<std::string> tri_{ColonneTriStatFiliere};
    // its table freed by TearDown before the context is put back
    essai::GardeCrochet<ContexteStatFiliereAbs> contexte_{StatFiliereAbs};
    essai::GardeCrochet<uint8_t> genre_{SelectionsAbsences[kCriteresStatistiquesAbsences].GenreFiliere};
    essai::GardeCrochet<uint8_t> mode_{SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation};

    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        AujourdhuiPeriodes = JourStatFiliere;
        // untouched report-card counts are the computed ones
        AdministrationDonnees.DJBruteBulletin = [] { return false; };
        quinzaine.grille.PlacesParJour = 5;
        quinzaine.grille.PremierePlaceApresMidi = 3;
        VieScolaire.DateDebut = QStatFiliere::Jour(1);
        VieScolaire.DateFin = QStatFiliere::Jour(30, 6);
        ColonneTriStatFiliere = "ColFiliere";
        SelectionsAbsences[kCriteresStatistiquesAbsences].GenreFiliere = 0;
        // the half-days handed out to the absences: Monday 7 September on, the Wednesday afternoons
        // and the weekends left out
        for (int jour = 7; jour <= 30; ++jour) {
            const int semaine = (jour - 7) % 7;
            if (semaine >= 5) continue;
            demiJournees_.push_back({jour, false});
            if (semaine != 2) demiJournees_.push_back({jour, true});
        }
    }
    void TearDown() override {
        LibererTableStatFiliere();
        essai::RendreBase();
    }

    struct DemiJournee {
        int Jour;
        bool ApresMidi;
    };
    std::vector<DemiJournee> demiJournees_;

    static uint32_t UneFiliere(uint8_t genre, const std::string& libelle) {
        EXPECT_TRUE(CreerFiliere(genre, libelle, ""));
        return StockageNumeroRecordCourant(UniteFilieres().Table());
    }
    static uint32_t UneClasse(const std::string& nom, uint32_t filiere) {
        EXPECT_TRUE(CreerClasse(nom));
        EXPECT_TRUE(ModifierFiliereClasse(filiere));
        return StockageNumeroRecordCourant(UniteClasses().Table());
    }
    static uint32_t UnEleve(const std::string& nom, uint32_t classe) {
        EXPECT_TRUE(CreerEleve(nom, "", 0, 39000));
        const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        if (classe) {
            EXPECT_TRUE(CreerRelationClasseEleve(classe, eleve, QStatFiliere::Jour(1), QStatFiliere::Jour(30, 6)));
        }
        return eleve;
    }
    // The pupil's absences, each over one half-day of its own: `entieres` whole ones, then
    // `matins` absences of one morning place and `apresMidis` of one afternoon place.
    void Absences(uint32_t eleve, int entieres, int matins = 0, int apresMidis = 0) {
        size_t i = 0;
        for (int n = 0; n < entieres; ++n, ++i) {
            const DemiJournee d = demiJournees_.at(i);
            const uint32_t debut = QStatFiliere::Place(d.Jour, d.ApresMidi ? 3 : 0);
            EXPECT_TRUE(AbsenceCreer(eleve, 0, debut, debut + (d.ApresMidi ? 1 : 2), 0));
        }
        for (int n = 0; n < matins; ++i) {
            if (demiJournees_.at(i).ApresMidi) continue;
            EXPECT_TRUE(AbsenceCreer(eleve, 0, QStatFiliere::Place(demiJournees_[i].Jour, 0), QStatFiliere::Place(demiJournees_[i].Jour, 0), 0));
            ++n;
        }
        for (int n = 0; n < apresMidis; ++i) {
            if (!demiJournees_.at(i).ApresMidi) continue;
            EXPECT_TRUE(AbsenceCreer(eleve, 0, QStatFiliere::Place(demiJournees_[i].Jour, 3), QStatFiliere::Place(demiJournees_[i].Jour, 3), 0));
            ++n;
        }
    }

    struct Rangee {
        std::string Filiere, Effectif, De4A10, SupA10;
        bool operator==(const Rangee&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& o, const Rangee& r) {
        return o << r.Filiere << "|" << r.Effectif << "|" << r.De4A10 << "|" << r.SupA10;
    }
    static std::vector<Rangee> Construire(uint8_t mode) {
        SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation = mode;
        StatFiliereAbs.Comptabilisation = mode;
        ConstruireStatFiliereAbs(SelectionsAbsences[kCriteresStatistiquesAbsences]);
        return Rangees();
    }
    static std::vector<Rangee> Rangees() {
        std::vector<Rangee> v;
        for (uint32_t p = 1; p <= CompterLignesStatFiliere(); ++p) {
            if (!AllerALaLigneStatFiliere(p)) break;
            Rangee r;
            StatFiliereTexteColFiliere(r.Filiere);
            StatFiliereTexteColEffectif(r.Effectif);
            StatFiliereTexteColNbElevesAbsentsDe4A10DJ(r.De4A10);
            StatFiliereTexteColNbElevesAbsentsSupA10DJ(r.SupA10);
            v.push_back(r);
        }
        return v;
    }
    static Rangee Totaux() {
        Rangee r{"Total", "", "", ""};
        StatFiliereTotalTexteColEffectif(r.Effectif);
        StatFiliereTotalTexteColNbElevesAbsentsDe4A10DJ(r.De4A10);
        StatFiliereTotalTexteColNbElevesAbsentsSupA10DJ(r.SupA10);
        return r;
    }
    static std::string TotalDJ() {
        std::string t;
        StatFiliereTexteTotalDemiJournees(t);
        return t;
    }
    static std::string Taux() {
        std::string t;
        StatFiliereTexteTauxRANonRecevable(t);
        return t;
    }
};

// One stream of one class of one pupil per profile; each row read in the three modes.
TEST_F(StatFiliereAbs_, BandesDesTroisModes) {
    struct Profil {
        const char* Filiere;
        int Entieres, Matins, ApresMidis;
        int32_t Bulletin; // typed report-card hundredths on the first absence, -1 untouched
        int Reglees;      // the first absences settled
        // the row's 4-to-10 and over-10 counts in raw, computed and report-card half-days
        std::array<std::pair<int, int>, 3> Attendu;
    } profils[] = {
        // raw 6, computed 3 + 3 x 0.33 = 3.99
        {"A 3,99", 3, 3, 0, -1, 0, {{{1, 0}, {0, 0}, {0, 0}}}},
        {"B 4", 4, 0, 0, -1, 0, {{{1, 0}, {1, 0}, {1, 0}}}},
        {"C 10", 10, 0, 0, -1, 0, {{{1, 0}, {1, 0}, {1, 0}}}},
        // raw 11, computed 10 + 0.5
        {"D 10,5", 10, 0, 1, -1, 0, {{{0, 1}, {0, 1}, {0, 1}}}},
        {"E 3", 3, 0, 0, -1, 0, {{{0, 0}, {0, 0}, {0, 0}}}},
        // one half-day whose report-card count was typed as 10.5
        {"F 1 tape 10,5", 1, 0, 0, 1050, 0, {{{0, 0}, {0, 0}, {0, 1}}}},
        // 11 half-days of which 2 settled: 9 in the bands
        {"G 11 dont 2 reglees", 11, 0, 0, -1, 2, {{{1, 0}, {1, 0}, {1, 0}}}},
        // 4 half-days of which 1 settled: 3, under the band
        {"H 4 dont 1 reglee", 4, 0, 0, -1, 1, {{{0, 0}, {0, 0}, {0, 0}}}},
    };
    int n = 0;
    for (const Profil& p : profils) {
        const uint32_t filiere = UneFiliere(0, p.Filiere);
        ++n;
        const uint32_t classe = UneClasse("C" + std::to_string(n), filiere);
        const uint32_t eleve = UnEleve("ELEVE" + std::to_string(n), classe);
        Absences(eleve, p.Entieres, p.Matins, p.ApresMidis);
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        std::vector<uint32_t> absences;
        EleveParcourirAbsences(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteAbsences().Table()));
                return false;
            },
            &absences);
        for (int r = 0; r < p.Reglees; ++r) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absences.at(size_t(r))));
            ASSERT_TRUE(AbsenceModifierReglement(true));
        }
        if (p.Bulletin >= 0) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absences.at(0)));
            ASSERT_TRUE(AbsenceModifierDJBulletin(p.Bulletin));
        }
    }
    // a stream of another kind is not shown
    const uint32_t lycee = UneFiliere(1, "LYCEE");
    Absences(UnEleve("LYCEEN", UneClasse("2A", lycee)), 12);

    const std::array<uint8_t, 3> modes = {kComptageDJBrutes, kComptageDJCalculees, kComptageDJBulletin};
    for (size_t m = 0; m < modes.size(); ++m) {
        std::vector<Rangee> attendu;
        int bande = 0, plus = 0;
        for (const Profil& p : profils) {
            attendu.push_back({p.Filiere, "1", std::to_string(p.Attendu[m].first), std::to_string(p.Attendu[m].second)});
            bande += p.Attendu[m].first;
            plus += p.Attendu[m].second;
        }
        EXPECT_EQ(Construire(modes[m]), attendu) << "mode " << int(modes[m]);
        EXPECT_EQ(Totaux(), (Rangee{"Total", std::to_string(std::size(profils)), std::to_string(bande), std::to_string(plus)}));
    }
    // The settled absences count in the total: raw 6 + 4 + 10 + 11 + 3 + 1 + 11 + 4 = 50; computed
    // 3.99 + 4 + 10 + 10.5 + 3 + 1 + 11 + 4 = 47.49; report-card the same but 10.5 for the typed
    // one: 56.99, shown whole.
    Construire(kComptageDJBrutes);
    EXPECT_EQ(TotalDJ(), "50");
    Construire(kComptageDJCalculees);
    EXPECT_EQ(TotalDJ(), "47,49");
    EXPECT_FLOAT_EQ(StatFiliereAbs.TotalDemiJournees, 47.49f);
    Construire(kComptageDJBulletin);
    EXPECT_EQ(TotalDJ(), "57");
    // 3 settled absences, none receivable, of 6 + 4 + 10 + 11 + 3 + 1 + 11 + 4 = 50 absences
    EXPECT_EQ(StatFiliereAbs.RegleesNonRecevables, 3u);
    EXPECT_EQ(StatFiliereAbs.Absences, 50u);
    EXPECT_EQ(Taux(), "6,00%");
}

// Course hours are not a mode of this view: the build counts raw half-days for it.
TEST_F(StatFiliereAbs_, HeuresDeCoursCompteesEnDemiJourneesBrutes) {
    Absences(UnEleve("ALICE", UneClasse("6A", UneFiliere(0, "6EME"))), 4, 1);
    EXPECT_EQ(Construire(kComptageHeuresCours), (std::vector<Rangee>{{"6EME", "1", "1", "0"}}));
    EXPECT_EQ(StatFiliereAbs.Comptabilisation, kComptageDJBrutes);
    EXPECT_EQ(TotalDJ(), "5");
}

// The figures under the table: the report-card total rounded half to even, the settled and not
// receivable share rounded half to even on its hundredths, a settled receivable absence or an
// unsettled one left out of it, and absences outside the display period left out of everything.
TEST_F(StatFiliereAbs_, ChiffresSousLeTableau) {
    const uint32_t classe = UneClasse("6A", UneFiliere(0, "6EME"));
    const uint32_t alice = UnEleve("ALICE", classe);
    // 32 absences: the first settled and not receivable, the second settled and receivable, the
    // third not settled and not receivable
    Absences(alice, 32);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), alice));
    std::vector<uint32_t> absences;
    EleveParcourirAbsences(
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteAbsences().Table()));
            return false;
        },
        &absences);
    ASSERT_EQ(absences.size(), 32u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absences[0]));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absences[1]));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    ASSERT_TRUE(AbsenceModifierRecevabilite(true));
    // report-card count of the last one typed so that the total ends in a half: 31 + 1.5
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absences[31]));
    ASSERT_TRUE(AbsenceModifierDJBulletin(150));
    // an absence in October, outside the period set below
    ASSERT_TRUE(AbsenceCreer(alice, 0, QStatFiliere::Place(5, 0, 10), QStatFiliere::Place(5, 4, 10), 0));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    VieScolaire.DateFin = QStatFiliere::Jour(30);

    Construire(kComptageDJBulletin);
    EXPECT_EQ(StatFiliereAbs.Absences, 32u);
    EXPECT_EQ(StatFiliereAbs.RegleesNonRecevables, 1u);
    EXPECT_EQ(Taux(), "3,12%") << "1 / 32 = 3.125 %: the tie goes to the even hundredth";
    EXPECT_EQ(TotalDJ(), "32") << "32.5 half-days: the tie goes to the even number";
    Construire(kComptageDJCalculees);
    EXPECT_EQ(TotalDJ(), "32,00");
    Construire(kComptageDJBrutes);
    EXPECT_EQ(TotalDJ(), "32");
    EXPECT_EQ(Rangees(), (std::vector<Rangee>{{"6EME", "1", "0", "1"}})) << "the two settled ones are out of the bands: 30";
}

// The share's rounding on its own, over counts too large for a fixture: ties to the even hundredth
// exactly, also where the quotient has no exact binary form (23 / 4000 = 0.575 %, 49 / 4000 =
// 1.225 %), and no division by zero.
TEST_F(StatFiliereAbs_, ArrondiDeLaPart) {
    struct Cas {
        uint32_t Reglees, Absences;
        const char* Attendu;
    } cas[] = {
        {1, 32, "3,12%"},    {3, 32, "9,38%"},    {23, 4000, "0,58%"}, {49, 4000, "1,22%"},   {51, 4000, "1,28%"},
        {1, 3, "33,33%"},    {2, 3, "66,67%"},    {0, 0, "0,00%"},     {5, 0, "0,00%"},       {7, 7, "100,00%"},
        // 0.005 % and 0.015 %: the ties of the smallest hundredths
        {1, 20000, "0,00%"}, {3, 20000, "0,02%"},
    };
    for (const Cas& c : cas) {
        StatFiliereAbs.RegleesNonRecevables = c.Reglees;
        StatFiliereAbs.Absences = c.Absences;
        EXPECT_EQ(Taux(), c.Attendu) << c.Reglees << " / " << c.Absences;
    }
}

// A kind without stream gives no row, zero totals and both figures at zero; so does a stream whose
// classes have no pupil over the period.
TEST_F(StatFiliereAbs_, GenreSansFiliere) {
    Absences(UnEleve("ALICE", UneClasse("6A", UneFiliere(0, "6EME"))), 12);
    UneClasse("2A", UneFiliere(1, "SECONDE"));
    SelectionsAbsences[kCriteresStatistiquesAbsences].GenreFiliere = 2;
    for (uint8_t mode : {kComptageDJBrutes, kComptageDJCalculees}) {
        EXPECT_TRUE(Construire(mode).empty());
        EXPECT_EQ(Totaux(), (Rangee{"Total", "0", "0", "0"}));
        EXPECT_EQ(StatFiliereAbs.Absences, 0u);
        EXPECT_EQ(Taux(), "0,00%");
    }
    EXPECT_EQ(TotalDJ(), "0,00");
    SelectionsAbsences[kCriteresStatistiquesAbsences].GenreFiliere = 1;
    EXPECT_EQ(Construire(kComptageDJBrutes), (std::vector<Rangee>{{"SECONDE", "0", "0", "0"}}));
    EXPECT_EQ(TotalDJ(), "0");
    EXPECT_EQ(Taux(), "0,00%");
}

// Sorting on a count orders by decreasing count, ties in the streams' order; the stream column
// gives the streams' order back. A pupil in two classes of a stream counts in each; twice in one
// class over the period, once.
TEST_F(StatFiliereAbs_, TriEtEffectifs) {
    const uint32_t s1 = UneFiliere(0, "S1"), s2 = UneFiliere(0, "S2"), s3 = UneFiliere(0, "S3"), s4 = UneFiliere(0, "S4");
    UnEleve("UN", UneClasse("1A", s1));
    const uint32_t c2a = UneClasse("2A", s2), c2b = UneClasse("2B", s2);
    const uint32_t mobile = UnEleve("MOBILE", 0);
    ASSERT_TRUE(CreerRelationClasseEleve(c2a, mobile, QStatFiliere::Jour(1), QStatFiliere::Jour(30)));
    ASSERT_TRUE(CreerRelationClasseEleve(c2b, mobile, QStatFiliere::Jour(1, 10), QStatFiliere::Jour(30, 6)));
    UnEleve("DEUX", c2b);
    const uint32_t c3 = UneClasse("3A", s3);
    const uint32_t revenu = UnEleve("REVENU", 0);
    ASSERT_TRUE(CreerRelationClasseEleve(c3, revenu, QStatFiliere::Jour(1), QStatFiliere::Jour(30)));
    ASSERT_TRUE(CreerRelationClasseEleve(c3, revenu, QStatFiliere::Jour(1, 11), QStatFiliere::Jour(30, 6)));
    UnEleve("TROIS", c3);
    const uint32_t c4 = UneClasse("4A", s4);
    for (const char* nom : {"Q1", "Q2", "Q3"}) Absences(UnEleve(nom, c4), 5);

    const std::vector<Rangee> ordre = {{"S1", "1", "0", "0"}, {"S2", "3", "0", "0"}, {"S3", "2", "0", "0"}, {"S4", "3", "3", "0"}};
    EXPECT_EQ(Construire(kComptageDJBrutes), ordre);
    struct Cas {
        const char* Colonne;
        std::vector<std::string> Filieres;
    } cas[] = {
        {"ColEffectif", {"S2", "S4", "S3", "S1"}},
        {"ColNbElevesAbsentsDe4A10DJ", {"S4", "S1", "S2", "S3"}},
        {"ColNbElevesAbsentsSupA10DJ", {"S1", "S2", "S3", "S4"}},
        {"ColFiliere", {"S1", "S2", "S3", "S4"}},
        {"ColInconnue", {"S1", "S2", "S3", "S4"}},
    };
    for (const Cas& c : cas) {
        TrierStatFiliere(c.Colonne);
        std::vector<std::string> filieres;
        for (const Rangee& r : Rangees()) filieres.push_back(r.Filiere);
        EXPECT_EQ(filieres, c.Filieres) << c.Colonne;
    }
    // the remembered column is applied at the next build
    ColonneTriStatFiliere = "ColEffectif";
    EXPECT_EQ(Construire(kComptageDJBrutes).front().Filiere, "S2");
    // the printouts walk the rows between a saved and a restored position
    ASSERT_TRUE(AllerALaLigneStatFiliere(3));
    StatFiliereSauverPosition();
    ASSERT_TRUE(AllerALaLigneStatFiliere(1));
    StatFiliereRestaurerPosition();
    std::string libelle;
    StatFiliereTexteColFiliere(libelle);
    EXPECT_EQ(libelle, "S3");
    LireHintCelluleStatFiliere("ColFiliere", libelle);
    EXPECT_EQ(libelle, "S3");
    LireHintCelluleStatFiliere("ColEffectif", libelle);
    EXPECT_EQ(libelle, "");
}

} // namespace
