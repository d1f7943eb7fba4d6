// The establishment's month table (texts in the program's 1252 code page) over the two-class timetable's year, checked against counts made
// by hand: raw half-days with a public holiday, a pupil changing class (counted in both classes'
// headcounts), a pupil absent in two months counted once in the year, July made of holidays (no
// row), the last row cut at the year's first date + 363, the totals row's means (a tie in the mean
// headcount) and rates; a class in course hours (its groups' places in the capacity, a tie in the
// pupils per hour); the level "without class" in course hours (capacity 0, blank rate); a pupil
// without class left out of the unfiltered figures; the sort on the rate; the hours and minutes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "recordstore/Stockage.h"
#include "schoollife/stats/StatEtabAbs.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class StatEtabAbs_ : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::GardeCrochet<std::string> tri_{ColonneTriStatEtab};
    essai::GardeCrochet<PasGrilleHoraire> horaire_{GrilleHoraireBase};
    essai::GardeCrochet<ContexteStatEtabAbs> contexte_{StatEtabAbs};

    uint32_t david = 0, sixiemes = 0, cinquiemes = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        AujourdhuiPeriodes = [] { return Q::Jour(30, 6); };
        GrilleHoraireBase = PasGrilleHoraire{};
        StatEtabAbs = ContexteStatEtabAbs{};
        ColonneTriStatEtab = "ColMois";
        david = e.UnEleve("DAVID");
        // DAVID has no class but follows the Latin group
        ASSERT_TRUE(GroupeAjouterEleve(david, e.latin, Q::Jour(1), Q::Jour(4, 7)));
        Sexe(e.alice, kSexeFilleStatEtab);
        Sexe(e.clara, kSexeFilleStatEtab);
        Sexe(e.bruno, kSexeGarconStatEtab);
        Sexe(david, kSexeGarconStatEtab);
        sixiemes = CreerNiveauModifiable("NIVEAU 6");
        cinquiemes = CreerNiveauModifiable("NIVEAU 5");
        ASSERT_NE(sixiemes, 0u);
        Niveau(e.sixieme, sixiemes);
        Niveau(e.cinquieme, cinquiemes);
        // July 2027 is all holidays
        ASSERT_TRUE(CreerJourFerie(Q::Jour(1, 7), Q::Jour(31, 7)));
    }
    void TearDown() override {
        LibererStatEtabAbsTable();
        EssaiEmploiDuTemps::TearDown();
    }

    static void Sexe(uint32_t eleve, uint8_t sexe) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::Sexe, uint32_t(sexe)));
    }
    static void Niveau(uint32_t classe, uint32_t niveau) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
    }
    static void Absence_(uint32_t eleve, uint32_t debut, uint32_t fin, bool recevable) {
        Absence r{};
        r.Eleve = eleve;
        r.PlaceDebut = debut;
        r.PlaceFin = fin;
        r.DJBulletin = -1;
        r.Recevable = recevable ? 1 : 0;
        ASSERT_TRUE(AbsenceCreerEnregistrement(r, false));
    }
    // A whole day (four places), a morning (two).
    static void Journee(uint32_t eleve, int jour, int mois, bool recevable) { Absence_(eleve, Q::Place(jour, 0, mois), Q::Place(jour, 3, mois), recevable); }
    static void Matin(uint32_t eleve, int jour, int mois, bool recevable) { Absence_(eleve, Q::Place(jour, 0, mois), Q::Place(jour, 1, mois), recevable); }

    static void Construire(uint8_t mode, int32_t niveau = 0, int32_t classe = 0) {
        StatEtabAbs.Comptabilisation = mode;
        StatEtabAbs.Niveau = niveau;
        StatEtabAbs.Classe = classe;
        ConstruireStatEtabAbs();
    }
    // The 17 texts of each row in the display order; the totals row last.
    static std::vector<std::vector<std::string>> Rangees() {
        std::vector<std::vector<std::string>> v;
        for (uint32_t p = 1; p <= CompterMoisStatEtab(); ++p) {
            if (!AllerAuMoisStatEtab(p)) break;
            std::vector<std::string> r;
            for (int c = 0; c < kNombreColonnesStatEtab; ++c) r.push_back(TexteMoisStatEtab(c));
            v.push_back(r);
        }
        std::vector<std::string> t;
        for (int c = 0; c < kNombreColonnesStatEtab; ++c) t.push_back(TexteTotalStatEtab(c));
        v.push_back(t);
        return v;
    }
    static std::vector<std::string> Vide(const std::string& mois) {
        std::vector<std::string> r(kNombreColonnesStatEtab);
        r[0] = mois;
        return r;
    }
};

// Raw half-days, every level and class. September: 22 weekdays, five Wednesdays without afternoon:
// 39 open half-days for ALICE, CLARA (6A) and BRUNO (5B): capacity 117. ALICE a whole Monday
// (receivable, 2), BRUNO a Wednesday morning (1). October: 21 days (Friday 16 a holiday), four
// Wednesdays: 38 half-days; CLARA moves from 6A to 5B on the 7th and counts in both: headcount 4,
// capacity 152; ALICE a Tuesday morning (1). DAVID, without class, is left out though absent.
TEST_F(StatEtabAbs_, UnAnEnDemiJourneesBrutesCompteALaMain) {
    Journee(e.alice, 7, 9, true);
    Matin(e.bruno, 9, 9, false);
    Matin(e.alice, 6, 10, true);
    Journee(david, 10, 9, false);
    Construire(kComptageDJBrutes);
    const auto v = Rangees();
    const std::vector<std::vector<std::string>> attendues = {
        {"Septembre 2026", "1", "2", "3", "117", "2", "1", "3", "0,08", "2,56%", "1", "100,00%", "1", "50,00%", "2", "66,67%", "1,50"},
        // PPU 1 / 152 x 4 x 100 = 2,63 -> 3; rate 65,79 -> 66; girls 3333,3 -> 3333
        {"Octobre 2026", "1", "3", "4", "152", "1", "", "1", "0,03", "0,66%", "", "", "1", "33,33%", "1", "25,00%", "1,00"},
        Vide("Novembre 2026"), Vide("D\xE9" "cembre 2026"), Vide("Janvier 2027"), Vide("F\xE9vrier 2027"), Vide("Mars 2027"),
        Vide("Avril 2027"), Vide("Mai 2027"), Vide("Juin 2027"), Vide("Ao\xFBt 2027"),
        // the months with absences: mean headcount (3 + 4) / 2 = 3,5 -> 4 (tie to even), girls 2,5 -> 2,
        // boys 1; 4 x 4 / 269 = 0,059; 400 / 269 = 1,487; ALICE once in the year
        {"Total", "", "", "", "269", "3", "1", "4", "0,06", "1,49%", "1", "100,00%", "1", "50,00%", "2", "50,00%", "2,00"}};
    ASSERT_EQ(v.size(), attendues.size());
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], attendues[i]) << "row " << i;
    EXPECT_EQ(StatEtabAbs.ElevesAbsentsAnnee, 2u) << "ALICE absent in two months counts once";
    EXPECT_EQ(StatEtabAbs.FillesAbsentesAnnee, 1u);
    EXPECT_EQ(StatEtabAbs.GarconsAbsentsAnnee, 1u);
}

// The first row starts on the year's first date, each row ends the day before the next one starts,
// July has no row and August stops at the first date + 363 (30 August) though the month goes on.
TEST_F(StatEtabAbs_, LesMoisCouvrentLAnneeSansJuillet) {
    Construire(kComptageDJBrutes);
    ASSERT_EQ(CompterMoisStatEtab(), 11u);
    std::vector<std::pair<double, double>> bornes;
    for (uint32_t p = 1; p <= CompterMoisStatEtab(); ++p) {
        ASSERT_TRUE(AllerAuMoisStatEtab(p));
        bornes.push_back({MoisCourantStatEtab().PremiereDate, MoisCourantStatEtab().DerniereDate});
    }
    EXPECT_EQ(bornes.front().first, Q::Jour(1, 9));
    EXPECT_EQ(bornes[9], std::make_pair(Q::Jour(1, 6), Q::Jour(30, 6)));
    EXPECT_EQ(bornes.back(), std::make_pair(Q::Jour(1, 8), Q::Jour(1, 9) + 363));
    EXPECT_EQ(bornes.back().second, Q::Jour(30, 8));
    for (size_t i = 0; i + 1 < bornes.size(); ++i) {
        if (i == 9) continue;
        EXPECT_EQ(bornes[i].second + 1, bornes[i + 1].first) << i;
    }
}

// 5B in October, course hours. Class part: BRUNO alone on the 1st (CLARA comes on the 7th) times 5B's
// eight places (four Mondays at 8h, four Wednesdays at 8h); groups: BRUNO in LATIN times its eight
// places (two a Friday, the 16th a holiday), none of 5B in G1: capacity 16 places. BRUNO misses the
// Monday 8h French: rate 1/16 = 6,25 %; pupils per hour 1/16 x 2 x 100 = 12,5 -> 12 (tie to even).
TEST_F(StatEtabAbs_, UneClasseEnHeuresDeCoursAvecSesGroupes) {
    Matin(e.bruno, 12, 10, false);
    Construire(kComptageHeuresCours, 0, int32_t(e.cinquieme));
    ASSERT_TRUE(AllerAuMoisStatEtab(2));
    const MoisStatEtab m = MoisCourantStatEtab();
    EXPECT_EQ(m.PremiereDate, Q::Jour(1, 10));
    EXPECT_EQ(m.Effectif, 2u);
    EXPECT_EQ(m.Capacite, 16u);
    EXPECT_EQ(m.NonRecevable, 1u);
    EXPECT_EQ(m.ElevesParUnite, 12u);
    EXPECT_EQ(m.Taux, 625u);
    EXPECT_EQ(m.TauxEleves, 5000u);
    EXPECT_EQ(TexteMoisStatEtab(8), "0,12");
    EXPECT_EQ(TexteMoisStatEtab(9), "6,25%");
    EXPECT_EQ(TexteMoisStatEtab(16), "01h00");
    // the other class's month shows nothing
    Construire(kComptageHeuresCours, 0, int32_t(e.sixieme));
    ASSERT_TRUE(AllerAuMoisStatEtab(2));
    EXPECT_EQ(MoisCourantStatEtab().Total, 0u);
    EXPECT_EQ(TexteMoisStatEtab(3), "");
}

// The level without class in course hours: DAVID's Friday Latin counts (2 places), his headcount is
// the pupils without class, but no class gives course places: capacity 0, rate and pupils per hour
// blank, in the month and in the totals. The levels keep their classes' pupils only.
TEST_F(StatEtabAbs_, SansClasseEnHeuresDeCoursCapaciteNulle) {
    Matin(david, 11, 9, false);
    Matin(e.bruno, 11, 9, true);
    Construire(kComptageHeuresCours, kNiveauSansClasseStatEtab);
    ASSERT_TRUE(AllerAuMoisStatEtab(1));
    const MoisStatEtab m = MoisCourantStatEtab();
    EXPECT_EQ(m.Effectif, 1u);
    EXPECT_EQ(m.Garcons, 1u);
    EXPECT_EQ(m.Total, 2u);
    EXPECT_EQ(m.Capacite, 0u);
    EXPECT_EQ(TexteMoisStatEtab(4), "0h00") << "the capacity is always written";
    EXPECT_EQ(TexteMoisStatEtab(7), "2h00");
    EXPECT_EQ(TexteMoisStatEtab(8), "");
    EXPECT_EQ(TexteMoisStatEtab(9), "");
    EXPECT_EQ(TexteMoisStatEtab(14), "1");
    EXPECT_EQ(TexteTotalStatEtab(4), "");
    EXPECT_EQ(TexteTotalStatEtab(8), "");
    EXPECT_EQ(TexteTotalStatEtab(9), "");
    EXPECT_EQ(TexteTotalStatEtab(16), "02h00");
    // NIVEAU 5: BRUNO's Latin, not DAVID's
    Construire(kComptageHeuresCours, int32_t(cinquiemes));
    ASSERT_TRUE(AllerAuMoisStatEtab(1));
    EXPECT_EQ(MoisCourantStatEtab().Total, 2u);
    EXPECT_EQ(MoisCourantStatEtab().Recevable, 2u);
    EXPECT_EQ(MoisCourantStatEtab().Effectif, 1u);
    // every level: BRUNO's alone too
    Construire(kComptageHeuresCours);
    ASSERT_TRUE(AllerAuMoisStatEtab(1));
    EXPECT_EQ(MoisCourantStatEtab().Total, 2u);
    EXPECT_EQ(MoisCourantStatEtab().ElevesAbsents, 1u);
}

// Without filter the figures are those of the two levels added up, in every counting mode: DAVID,
// without class, misses his Friday Latin, but neither his absence nor his group's places (eight in
// September) enter the unfiltered capacity, which would otherwise lower the rate.
TEST_F(StatEtabAbs_, SansFiltreLaSommeDesNiveaux) {
    Journee(e.alice, 7, 9, true);
    Matin(e.bruno, 14, 9, false);
    Matin(david, 11, 9, false);
    struct Chiffres {
        uint32_t effectif, capacite, total;
    };
    const auto septembre = [](uint8_t mode, int32_t niveau) {
        Construire(mode, niveau);
        EXPECT_TRUE(AllerAuMoisStatEtab(1));
        const MoisStatEtab& m = MoisCourantStatEtab();
        return Chiffres{m.Effectif, m.Capacite, m.Total};
    };
    for (uint8_t mode : {kComptageHeuresCours, kComptageDJBrutes, kComptageDJCalculees, kComptageDJBulletin}) {
        const Chiffres tous = septembre(mode, 0), six = septembre(mode, int32_t(sixiemes)), cinq = septembre(mode, int32_t(cinquiemes));
        EXPECT_GT(six.capacite, 0u) << int(mode);
        EXPECT_GT(cinq.capacite, 0u) << int(mode);
        EXPECT_EQ(tous.effectif, six.effectif + cinq.effectif) << int(mode);
        EXPECT_EQ(tous.capacite, six.capacite + cinq.capacite) << int(mode);
        EXPECT_EQ(tous.total, six.total + cinq.total) << int(mode);
        // DAVID alone without class, his absence counted
        const Chiffres sans = septembre(mode, kNiveauSansClasseStatEtab);
        EXPECT_EQ(sans.effectif, 1u) << int(mode);
        EXPECT_GT(sans.total, 0u) << int(mode);
    }
}

// Sorting on the rate: the highest first, the months without absence after, in date order; back on
// the month column, date order.
TEST_F(StatEtabAbs_, TriSurLeTauxMoisSansAbsenceEnDernier) {
    Matin(e.alice, 6, 10, true);
    Journee(e.alice, 7, 9, true);
    Journee(e.bruno, 8, 3, false);
    Matin(e.clara, 9, 3, false);
    ColonneTriStatEtab = "ColTauxElevesParChoix";
    Construire(kComptageDJBrutes);
    std::vector<std::string> mois;
    for (uint32_t p = 1; p <= CompterMoisStatEtab(); ++p) {
        ASSERT_TRUE(AllerAuMoisStatEtab(p));
        mois.push_back(TexteMoisStatEtab(0));
    }
    const std::vector<std::string> attendus = {"Mars 2027",    "Septembre 2026", "Octobre 2026", "Novembre 2026", "D\xE9" "cembre 2026", "Janvier 2027",
                                               "F\xE9vrier 2027", "Avril 2027",     "Mai 2027",     "Juin 2027",     "Ao\xFBt 2027"};
    EXPECT_EQ(mois, attendus);
    TrierStatEtab("ColMois");
    ASSERT_TRUE(AllerAuMoisStatEtab(1));
    EXPECT_EQ(TexteMoisStatEtab(0), "Septembre 2026");
}

TEST(StatEtabAbsDurees, HeuresEtMinutes) {
    essai::GardeCrochet<PasGrilleHoraire> horaire{GrilleHoraireBase};
    struct Cas {
        int32_t placesParHeure;
        uint32_t centiemes;
        const char* texte;
    };
    // 208 hundredths of an hour-long place: 124,8 minutes -> 02h05; 1008: 604,8 -> 10h05; half-hour
    // places: 250 hundredths are 75 minutes; a grid without places per hour gives nothing
    for (const Cas& c : {Cas{1, 208, "02h05"}, Cas{1, 1008, "10h05"}, Cas{2, 250, "01h15"}, Cas{1, 0, "00h00"}, Cas{0, 100, ""}}) {
        GrilleHoraireBase.PlacesParHeure = c.placesParHeure;
        EXPECT_EQ(HeuresMinutesDureeMoyenneStatEtab(c.centiemes), c.texte) << c.placesParHeure << " " << c.centiemes;
    }
    EXPECT_EQ(HeuresMinutesStatEtab(125), "02h05");
    EXPECT_EQ(HeuresMinutesStatEtab(605), "10h05");
}

} // namespace
