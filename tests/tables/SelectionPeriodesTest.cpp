// The boundaries of the school year and the shared period selection, over a calendar kept in the
// tables' own store (no header), the real periods and classes tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EssaiTables.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/VieScolairePourDonnees.h"

using namespace tvl;

namespace {

// Exercises the school year's boundaries, the period selection built on them and the school-life
// filters, mostly by comparing short texts made from kinds, handles and dates. Before each test
// the fixture writes a year from 01/09/2024 to 30/06/2025, then computes the grid origin and the
// default boundaries, in that order, since each step reads what the one before stored. The tests
// then change the calendar, the periods or the current day and read the result back. Much of the
// state is global: the calendar, the current record of a table, AffichagePeriodes and the hook
// structures. Tests therefore depend on the order of their calls, and the fixture's guards and
// TearDown clear up after them.
double DSelection(int a, int m, int j) { return EncoderDate(a, m, j); }
// A zero date means "no date" here and prints as "0", so a period without dates reads "0-0" in the
// expected texts instead of some formatted day.
std::string T(double d) { return d == 0 ? "0" : DateEnTexteCourt(d); }
// Stands for today. The hook reads it at call time, so assigning it is enough to move the day. The
// fixture does not reset it, so a test that depends on today must set it first.
double Jour = 0;

class Calendrier : public ::testing::Test {
protected:
    // The calendar kept by the table itself, not in a base header.
    essai::GardeCrochet<FichierBasePourTables> entete_{FichierBaseTables};
    // Guards are members so that they are built before SetUp replaces the hooks and destroyed
    // after TearDown has run. Moving one into SetUp would end its life before the test body
    // starts.
    essai::GardeCrochet<decltype(AujourdhuiPeriodes)> jour_{AujourdhuiPeriodes};
    void SetUp() override {
        FichierBaseTables = {};
        essai::PreparerBase();
        InitialiserCalendrierPeriodes();
        InitialiserSelectionPeriodes();
        // The table must exist before its default periods are created. In the tests below, handles
        // 1 to 3 are the trimesters, 4 and 5 the semesters, 6 the continuous year, and periods
        // created later start at 10.
        PeriodesDefinirTable();
        PeriodesCreerParDefaut();
        CalendrierBase c;
        c.PremierJour = DSelection(2024, 9, 1);
        c.DernierJour = DSelection(2025, 6, 30);
        EcrireCalendrier(c);
        // Must follow the writing of the calendar, whose first date and weekday it reads. It can
        // also shorten a year longer than 52 weeks, so the boundaries are computed after it, from
        // the final last day.
        CalculerDebutSemaineAnnee();
        CalculerBornesPeriodesParDefaut(false);
        AujourdhuiPeriodes = [] { return Jour; };
    }
    // What the tests install of the shell, the tests and the school-life tables, taken away with them.
    essai::GardeCrochet<DialoguesPourDonnees> coquille_{DialoguesDonnees};
    essai::GardeCrochet<DevoirsPourSelectionPeriodes> devoirs_{DevoirsSelectionPeriodes};
    essai::GardeCrochet<VieScolairePourDonnees> evenements_{VieScolaireDonnees};
    // Runs after every test, including those that never defined the classes table or that already
    // released the periods table. The base is given back last, once the modules that use it have
    // been reset.
    void TearDown() override {
        InitialiserSelectionPeriodes();
        InitialiserCalendrierPeriodes();
        UniteClasses().LibererTable();
        essai::RendreBase();
    }
    // Gives the marking dates, then the six boundaries in storage order: start of T2, start of T3,
    // end of T3, start of S2, end of S2, end of the continuous year. T1 and S1 have no entry, as
    // they begin with the year and end the day before the next start.
    static std::string Bornes() {
        const CalendrierBase c = LireCalendrier();
        std::string s = T(c.NotationDebut) + "-" + T(c.NotationFin) + " |";
        for (double b : c.Bornes) s += " " + T(b);
        return s;
    }
    // Prints kind, period handle and dates. Kind 1 is the whole year, 2 a standard period, 3 a
    // free range of dates and 4 a period created by the user.
    static std::string Selection(const SelectionPeriode& s) {
        return std::to_string(s.Genre) + " " + std::to_string(s.Periode) + " " + T(s.DateDebut) + "-" + T(s.DateFin);
    }
};

// T2 starts q days after the first day, T3 2q days after it and S2 h days after it. With 302 days,
// 302 / 4 gives 75 and 302 / 2 gives 151, so the starts fall 75, 150 and 151 days after
// 01/09/2024.
TEST_F(Calendrier, BornesParDefaut) {
    // 302 days: q = 75, h = 151.
    EXPECT_EQ(Bornes(), "01/09/2024-30/06/2025 | 15/11/2024 29/01/2025 30/06/2025 30/01/2025 30/06/2025 30/06/2025");
    EXPECT_EQ(T(OrigineGrille()), "26/08/2024") << "the Monday before the first day (a Sunday)";
}

TEST_F(Calendrier, BornesJournalisees) {
    essai::Journal journal;
    // The fixture has already computed these same boundaries, so this second computation finds
    // equal values. An empty journal here also means that the text compared further down comes
    // from the later call alone.
    CalculerBornesPeriodesParDefaut(true);
    EXPECT_EQ(journal.Texte(), "") << "nothing changes: nothing is journalled";
    CalendrierBase c = LireCalendrier();
    // The year grows from 302 to 306 days, which moves q from 75 to 76 and h from 151 to 153. The
    // marking start stays where it was, so it adds no entry to the journal.
    c.DernierJour = DSelection(2025, 7, 4);
    EcrireCalendrier(c);
    CalculerBornesPeriodesParDefaut(true);
    // The marking end, B0 (q = 76), B1, B2, B3 (h = 153), B4 and B5: one bracket each.
    EXPECT_EQ(journal.Texte(), "V1 M D1 | V1 M D1 | V1 M D1 | V1 M D1 | V1 M D1 | V1 M D1 | V1 M D1 |");
    EXPECT_EQ(Bornes(), "01/09/2024-04/07/2025 | 16/11/2024 31/01/2025 04/07/2025 01/02/2025 04/07/2025 04/07/2025");
}

// Moving the end of the year keeps the starts that still fit and recomputes the others from the
// new length. With an end on 25/01/2025 there are 146 days, so q is 36 and h is 73: T3's old
// start, 29/01/2025, is out of the year and becomes 12/11/2024. A T2 start of 20/12/2024 then lies
// after it and becomes 07/10/2024, while one of 01/10/2024 is kept.
TEST_F(Calendrier, AjustementALaFinDeLAnnee) {
    struct Cas {
        const char* Nom;
        double B0; // 0: the default
        double NouvelleFin;
        const char* Attendu;
    } cas[] = {
        {"moved before B0", 0, DSelection(2024, 11, 1),
         "01/09/2024-01/11/2024 | 16/09/2024 01/10/2024 01/11/2024 01/10/2024 01/11/2024 01/11/2024"},
        {"moved later", 0, DSelection(2025, 7, 4),
         "01/09/2024-04/07/2025 | 15/11/2024 29/01/2025 04/07/2025 30/01/2025 04/07/2025 04/07/2025"},
        // B0 kept from the longer year lies after the new start of T3: both are taken again.
        {"B0 after the new B1", DSelection(2024, 12, 20), DSelection(2025, 1, 25),
         "01/09/2024-25/01/2025 | 07/10/2024 12/11/2024 25/01/2025 13/11/2024 25/01/2025 25/01/2025"},
        {"B0 before the new B1", DSelection(2024, 10, 1), DSelection(2025, 1, 25),
         "01/09/2024-25/01/2025 | 01/10/2024 12/11/2024 25/01/2025 13/11/2024 25/01/2025 25/01/2025"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        CalendrierBase cal = LireCalendrier();
        cal.DernierJour = DSelection(2025, 6, 30);
        EcrireCalendrier(cal);
        // Each case changes the stored calendar, so the 30/06/2025 year and its default boundaries
        // are put back first. Without this, a case would start from the boundaries left by the
        // previous one.
        CalculerBornesPeriodesParDefaut(false);
        // Index 0 is the start of T2. It is moved while the year is still long, so that the
        // shortening which follows has a custom value to keep or replace.
        if (c.B0) { ASSERT_TRUE(ModifierDateTableauPeriodes(0, c.B0)); }
        ASSERT_TRUE(ModifierDateFinAnnee(c.NouvelleFin));
        EXPECT_EQ(Bornes(), c.Attendu);
        const CalendrierBase apres = LireCalendrier();
        // Whatever the new end, T2 must start strictly before T3, and T3 no later than the last
        // day. Otherwise a trimester would be empty or reversed.
        EXPECT_LT(apres.Bornes[0], apres.Bornes[1]);
        EXPECT_LE(apres.Bornes[1], apres.DernierJour);
    }
}

TEST_F(Calendrier, PeriodesLibresRameneesDansLAnnee) {
    // A created period becomes the current one, and the two date changes that follow act on it.
    // The escape is one byte and stops before the s, which is not a hexadecimal digit.
    ASSERT_TRUE(CreerPeriode("Apr\xE8s", 0, true));
    ASSERT_TRUE(ModifierDateDebutPeriode(DSelection(2025, 6, 1)));
    ASSERT_TRUE(ModifierDateFinPeriode(DSelection(2025, 6, 20)));
    ASSERT_TRUE(CreerPeriode("Chevauche", 0, true));
    ASSERT_TRUE(ModifierDateDebutPeriode(DSelection(2025, 4, 1)));
    ASSERT_TRUE(ModifierDateFinPeriode(DSelection(2025, 6, 20)));
    // Both ends of each free period are brought down to the new last day. "Chevauche" starts
    // before 15/05/2025 and loses only its tail, while the other lies wholly beyond it and shrinks
    // to that single day.
    ASSERT_TRUE(ModifierDateFinAnnee(DSelection(2025, 5, 15)));
    ASSERT_TRUE(PeriodesTrouverParNom("Apr\xE8s"));
    EXPECT_EQ(T(PeriodeCourante().DateDebut) + "-" + T(PeriodeCourante().DateFin), "15/05/2025-15/05/2025");
    ASSERT_TRUE(PeriodesTrouverParNom("Chevauche"));
    EXPECT_EQ(T(PeriodeCourante().DateDebut) + "-" + T(PeriodeCourante().DateFin), "01/04/2025-15/05/2025");
    EXPECT_FALSE(ModifierDateFinAnnee(DSelection(2024, 8, 30))) << "not after the first date";
    // 52 weeks cover days 0 to 363 from the grid origin, so origin + 364 is the first day of a
    // 53rd week and is refused.
    EXPECT_FALSE(ModifierDateFinAnnee(OrigineGrille() + 364)) << "not beyond 52 weeks";
}

// The origin is found by stepping back from the first date to the chosen weekday, where 1 is
// Sunday and 2 Monday. From Wednesday 04/09/2024, Sunday is three steps back, on 01/09/2024. A
// weekday that matches no day stops after six steps, on 29/08/2024, instead of looping for ever.
TEST_F(Calendrier, OrigineDeLaGrille) {
    struct Cas {
        double Premier;
        int32_t PremierJour;
        const char* Origine;
    } cas[] = {
        {DSelection(2024, 9, 2), 2, "02/09/2024"}, // a Monday
        {DSelection(2024, 9, 4), 1, "01/09/2024"}, // back to Sunday
        {DSelection(2024, 9, 4), 0, "29/08/2024"}, // a damaged weekday: six steps, no more
        {DSelection(2024, 9, 4), 9, "29/08/2024"},
    };
    for (const Cas& c : cas) {
        CalendrierBase cal = LireCalendrier();
        cal.PremierJour = c.Premier;
        // 300 days keep the year well under 52 weeks, so these cases test the origin without the
        // cut checked after the loop.
        cal.DernierJour = c.Premier + 300;
        cal.PremierJourSemaine = c.PremierJour;
        EcrireCalendrier(cal);
        CalculerDebutSemaineAnnee();
        EXPECT_EQ(T(OrigineGrille()), c.Origine) << c.PremierJour;
    }
    CalendrierBase cal = LireCalendrier();
    cal.PremierJour = DSelection(2024, 9, 2);
    cal.DernierJour = cal.PremierJour + 400;
    cal.PremierJourSemaine = 2;
    EcrireCalendrier(cal);
    CalculerDebutSemaineAnnee();
    EXPECT_EQ(LireCalendrier().DernierJour, OrigineGrille() + 363) << "a year is cut to 52 weeks";
    // An origin of 0 means "not computed". Reading it then derives the Monday from the stored
    // first date, 04/09/2024, which gives 02/09/2024.
    FixerOrigineGrille(0);
    cal = LireCalendrier();
    cal.PremierJour = DSelection(2024, 9, 4);
    EcrireCalendrier(cal);
    EXPECT_EQ(T(OrigineGrille()), "02/09/2024") << "not computed yet: it follows the first date";
}

TEST_F(Calendrier, SelectionDUnePeriode) {
    ASSERT_TRUE(CreerPeriode("Stage", 0, true)); // 10, no dates
    ASSERT_TRUE(CreerPeriode("Bac 2", 0, true)); // 11
    // The date goes to "Bac 2", the period created last. It has an end but no start, and "Stage"
    // has neither; in a selection each missing date is replaced by the year's own. The unknown
    // handle 99 falls back to the whole year, kind 1.
    ASSERT_TRUE(ModifierDateFinPeriode(DSelection(2025, 3, 1)));
    struct Cas {
        uint32_t Periode;
        const char* Attendu;
    } cas[] = {
        {0, "1 0 01/09/2024-30/06/2025"},  {1, "2 1 01/09/2024-14/11/2024"}, {2, "2 2 15/11/2024-28/01/2025"},
        {3, "2 3 29/01/2025-30/06/2025"},  {4, "2 4 01/09/2024-29/01/2025"}, {5, "2 5 30/01/2025-30/06/2025"},
        {6, "2 6 01/09/2024-30/06/2025"},  {10, "4 10 01/09/2024-30/06/2025"}, {11, "4 11 01/09/2024-01/03/2025"},
        {99, "1 0 01/09/2024-30/06/2025"},
    };
    for (const Cas& c : cas) {
        SelectionPeriode s;
        CalculerSelectionPeriode(c.Periode, s);
        EXPECT_EQ(Selection(s), c.Attendu) << c.Periode;
    }
    // Releasing the table must not make the selection fail: even the standard handle 2 then gives
    // the whole year, with kind 1 and period 0.
    PeriodesLibererTable();
    SelectionPeriode s;
    CalculerSelectionPeriode(2, s);
    EXPECT_EQ(Selection(s), "1 0 01/09/2024-30/06/2025") << "no periods table: the whole year";
}

TEST_F(Calendrier, GenreEtRangDesDates) {
    struct Cas {
        uint8_t Genre;
        double Date;
        // The low byte is the kind and the high byte the rank counted from 0. A date equal to a
        // boundary keeps the earlier rank: for kind 1, 15/11/2024 gives 0x0001 and 16/11/2024
        // gives 0x0101. A result of 0 means that the date has no rank.
        uint16_t Mot;
    } cas[] = {
        {1, DSelection(2024, 9, 1), 0x0001},   {1, DSelection(2024, 11, 15), 0x0001}, {1, DSelection(2024, 11, 16), 0x0101},
        {1, DSelection(2025, 1, 29), 0x0101},  {1, DSelection(2025, 1, 30), 0x0201},  {2, DSelection(2025, 1, 30), 0x0002},
        {2, DSelection(2025, 1, 31), 0x0102},  {3, DSelection(2025, 3, 1), 0x0003},   {1, DSelection(2025, 6, 30), 0},
        {1, DSelection(2024, 8, 31), 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(GenreEtRangDeDate(c.Genre, c.Date), c.Mot) << T(c.Date);
    struct Conv {
        uint32_t Periode;
        uint8_t Genre;
        // A date, when given, decides the target period: T1 with 01/03/2025 becomes S2. With 0 the
        // handle alone decides, so S2 becomes T3 and T2 becomes S1.
        double Date;
        bool Ok;
        uint32_t Attendu;
    } conv[] = {
        {1, 2, DSelection(2025, 3, 1), true, 5}, {5, 1, 0, true, 3}, {3, 2, 0, true, 5},
        {2, 2, 0, true, 4},             {6, 1, 0, true, 1}, {2, 1, DSelection(2026, 1, 1), false, 2},
    };
    for (const Conv& c : conv) {
        // The handle is both input and output, so a copy is passed. When the conversion fails, as
        // with a date in 2026, it must keep its value.
        uint32_t p = c.Periode;
        EXPECT_EQ(ConvertirPeriodeVersGenre(p, c.Genre, c.Date), c.Ok) << c.Periode;
        EXPECT_EQ(p, c.Attendu) << c.Periode;
    }
    EXPECT_EQ(CalculerRangPeriodeStandard(1), 2);
    EXPECT_EQ(CalculerRangPeriodeStandard(3), 1);
    EXPECT_EQ(CalculerRangPeriodeStandard(6), 1);
    EXPECT_EQ(CalculerRangPeriodeStandard(7), 0);
}

TEST_F(Calendrier, DatesDeLaPeriodePourUneClasse) {
    UniteClasses().DefinirTable();
    ClassesCreerParDefaut();
    // Indexed by marking scheme, 1 to 3, so that a case can pick its class by scheme; entry 0
    // stays unused.
    uint32_t classes[4] = {};
    for (uint8_t g = 1; g <= 3; ++g) {
        ASSERT_TRUE(CreerClasse("c" + std::to_string(g)));
        // The handle is taken from the storage's current record, so it must be read right after
        // the creation and before anything else moves that record.
        classes[g] = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classes[g], g));
    }
    // The end of each standard period by its class link: the 10th of month 10 + handle.
    DevoirsSelectionPeriodes.FinPeriodeClasse = [](uint32_t, uint32_t p) {
        // Handle 3 gives 12, so 2024 + 12 / 12 is 2025 and 12 % 12 + 1 is January: 10/01/2025.
        // These ends differ from the calendar's boundaries on purpose, so the expected dates show
        // that the class's own ends are used.
        return p == 6 ? DSelection(2025, 6, 30) : DSelection(2024 + (9 + p) / 12, (9 + p) % 12 + 1, 10);
    };
    ASSERT_TRUE(CreerPeriode("Sans dates", 0, true)); // 10
    ASSERT_TRUE(CreerPeriode("Fin seule", 0, true));  // 11
    ASSERT_TRUE(ModifierDateFinPeriode(DSelection(2025, 2, 1)));
    struct Cas {
        uint8_t Genre;
        uint32_t Periode;
        const char* Attendu;
    } cas[] = {
        {2, 2, "01/09/2024-10/02/2025"},  // a semestrial class asked for T2 gets S1
        {2, 3, "11/02/2025-10/03/2025"},  // T3 gives S2
        {1, 5, "11/11/2024-10/12/2024"},  // a trimestrial class asked for S2 gets T2
        {1, 1, "01/09/2024-10/11/2024"},
        {3, 2, "01/09/2024-30/06/2025"},  // the continuous year
        {1, 10, "0-0"},                   // a free period without dates
        {2, 11, "01/09/2024-01/02/2025"}, // only an end date: the year's first date as begin
    };
    for (const Cas& c : cas) {
        SelectionPeriode s;
        CalculerSelectionPeriode(c.Periode, s);
        double debut, fin;
        // The class's scheme takes precedence over the period asked for, and the start is the day
        // after the previous period's end in that scheme. For T3 and a semestrial class, S1 ends
        // on 10/02/2025, so S2 runs from 11/02/2025 to 10/03/2025.
        CalculerDatesPeriodeClasse(classes[c.Genre], s, debut, fin);
        EXPECT_EQ(T(debut) + "-" + T(fin), c.Attendu) << "scheme " << int(c.Genre) << " period " << c.Periode;
    }
    SelectionPeriode plage;
    ConstruireSelectionPeriode(3, 0, plage, DSelection(2024, 10, 1), DSelection(2024, 10, 20));
    double debut, fin;
    CalculerDatesPeriodeClasse(classes[2], plage, debut, fin);
    EXPECT_EQ(T(debut) + "-" + T(fin), "01/10/2024-20/10/2024") << "a range keeps its dates";
    // 999 is no class handle. Even an explicit range is then dropped in favour of the year, so a
    // caller can't count on its range surviving an unknown class.
    CalculerDatesPeriodeClasse(999, plage, debut, fin);
    EXPECT_EQ(T(debut) + "-" + T(fin), "01/09/2024-30/06/2025") << "no class: the year";
}

TEST_F(Calendrier, AffichageEtChoixDuGenre) {
    InitialiserAffichagePeriodes({5, 2});
    EXPECT_EQ(AffichagePeriodes.GenreAffiche, 2);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 5u);
    // Positions are one above the period's number within its scheme: S2 is at 3, and T1 is stored
    // as 2 further down.
    EXPECT_EQ(AffichagePeriodes.Position(2), 3);
    EXPECT_EQ(Selection(AffichagePeriodes.Selection), "2 5 30/01/2025-30/06/2025");
    EXPECT_EQ(AffichagePeriodes.Couleurs[1], 0x56EFF8u);
    // 9 is not a usable period, so the display falls back to the trimesters and T1.
    InitialiserAffichagePeriodes({9});
    EXPECT_EQ(AffichagePeriodes.GenreAffiche, 1);
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 1u);

    // A screen's default scheme outside the marks tab switches to "no filter" and back.
    int onglet = 2;
    uint8_t genreChoix = 1;
    int remplissages = 0;
    // These hooks hold references to locals of this test and must not be called once it has
    // returned. The fixture's guard on DialoguesDonnees takes them out.
    DialoguesDonnees.OngletCourant = [&] { return onglet; };
    DialoguesDonnees.GenreChoix = [&] { return genreChoix; };
    DialoguesDonnees.FixerGenreChoix = [&](uint8_t g) { genreChoix = g; };
    DialoguesDonnees.RemplirChoix = [&] { ++remplissages; };
    // With a tab other than the marks one, choosing 0 drops the filter but remembers that it was
    // switched. The choice list is refilled once and its own value set to match.
    ChoisirGenrePeriodes(0);
    EXPECT_TRUE(AffichagePeriodes.Bascule);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 0);
    EXPECT_EQ(genreChoix, 0);
    EXPECT_EQ(remplissages, 1);
    ChoisirGenrePeriodes(2);
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 2) << "the saved kind is put back";
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 4u);
    EXPECT_EQ(genreChoix, 2);

    // Selection tests: kind 2 on T2, strict and not.
    InitialiserAffichagePeriodes({2});
    EXPECT_TRUE(TesterPeriodeDansSelection(AffichagePeriodes, 2, true));
    // Within one scheme the handles must be equal, strict or not. Only across schemes does the
    // loose test compare ranks, so S1 matches when the remembered trimester is T1, while the
    // strict test refuses S1 outright.
    EXPECT_FALSE(TesterPeriodeDansSelection(AffichagePeriodes, 3, false));
    EXPECT_FALSE(TesterPeriodeDansSelection(AffichagePeriodes, 4, true));
    EXPECT_FALSE(TesterPeriodeDansSelection(AffichagePeriodes, 0, false));
    AffichagePeriodes.Position(1) = 2; // T1 remembered
    EXPECT_TRUE(TesterPeriodeDansSelection(AffichagePeriodes, 4, false)) << "S1 has T1's rank";
    // For a range the period handle no longer matters and the date of the test decides. 31/10/2024
    // equals the end of the range and passes, so the end is included.
    AffichagePeriodes.Selection.Genre = 3;
    AffichagePeriodes.Selection.DateDebut = DSelection(2024, 10, 1);
    AffichagePeriodes.Selection.DateFin = DSelection(2024, 10, 31);
    DevoirsSelectionPeriodes.DateDevoir = [] { return DSelection(2024, 10, 31); };
    EXPECT_TRUE(TesterPeriodeDansSelection(AffichagePeriodes, 7, false));

    // A test of two links: the class's pupils decide.
    InitialiserAffichagePeriodes({3});
    DevoirsSelectionPeriodes.LiensDevoir = [] {
        // Class 5 has a single link, on T2. Class 6 has one on T3 and another on period 7 whose
        // secondary period is T3, so only class 6 can match while T3 is shown.
        return std::vector<LienDevoir>{{5, 0, 2, 0, false}, {6, 9, 3, 0, true}, {6, 9, 7, 3, false}};
    };
    DevoirsSelectionPeriodes.ClasseAEleves = [](uint32_t, double) { return true; };
    DevoirsSelectionPeriodes.ElevesDeClasseDansGroupe = [](uint32_t c, uint32_t, double) { return c == 6; };
    uint32_t classe = 5;
    EXPECT_FALSE(TesterDevoirDansPeriodeSelectionnee(AffichagePeriodes, &classe)) << "class 5's link is on T2";
    classe = 6;
    EXPECT_TRUE(TesterDevoirDansPeriodeSelectionnee(AffichagePeriodes, &classe)) << "the secondary period is T3";
    // With no class given, one matching link among those of the test is enough, although class 5's
    // link is on T2.
    EXPECT_TRUE(TesterDevoirDansPeriodeSelectionnee(AffichagePeriodes, nullptr));
    classe = 0;
    EXPECT_TRUE(TesterDevoirDansPeriodeSelectionneeStricte(AffichagePeriodes, &classe));
}

// A batch asks for another period than the one shown: the tests answer for the state given.
TEST_F(Calendrier, SelectionDonneeEtNonCelleAffichee) {
    InitialiserAffichagePeriodes({2});
    // A copy, not a reference: the next call rewrites the global state, and the test needs both
    // states side by side.
    const EtatAffichagePeriodes surT2 = AffichagePeriodes;
    InitialiserAffichagePeriodes({3});
    DevoirsSelectionPeriodes.LiensDevoir = [] { return std::vector<LienDevoir>{{5, 0, 2, 0, false}}; };
    DevoirsSelectionPeriodes.ClasseAEleves = [](uint32_t, double) { return true; };
    uint32_t classe = 5;
    EXPECT_TRUE(TesterPeriodeDansSelection(surT2, 2, true));
    EXPECT_FALSE(TesterPeriodeDansSelection(AffichagePeriodes, 2, true));
    EXPECT_TRUE(TesterDevoirDansPeriodeSelectionnee(surT2, &classe));
    EXPECT_TRUE(TesterDevoirDansPeriodeSelectionneeStricte(surT2, &classe));
    EXPECT_FALSE(TesterDevoirDansPeriodeSelectionnee(AffichagePeriodes, &classe));
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, 3u) << "the state shown is left as it was";
}

TEST_F(Calendrier, ComparaisonDesSelections) {
    SelectionPeriode a, b;
    CalculerSelectionPeriode(1, a);
    CalculerSelectionPeriode(1, b);
    EXPECT_EQ(ComparerSelectionsPeriode(a, b), 0);
    CalculerSelectionPeriode(2, b);
    EXPECT_EQ(ComparerSelectionsPeriode(a, b), -1);
    CalculerSelectionPeriode(6, a);
    b = a;
    // The word now carries kind 3 and rank 5. For the continuous year the rank is ignored, so two
    // selections that differ only there stay equal.
    b.MotGenre = 0x0503;
    EXPECT_EQ(ComparerSelectionsPeriode(a, b), 0) << "the year's rank does not count";
    // Small day numbers are enough here, as only their order matters. With the same kind and
    // start, the end decides: 20 comes before 21.
    ConstruireSelectionPeriode(3, 0, a, 10, 20);
    ConstruireSelectionPeriode(3, 0, b, 10, 21);
    EXPECT_EQ(ComparerSelectionsPeriode(a, b), -1);
    ConstruireSelectionPeriode(1, 0, b, 0, 0);
    EXPECT_EQ(ComparerSelectionsPeriode(a, b), 1) << "by kind first";
}

TEST_F(Calendrier, DatesDAujourdhui) {
    struct Cas {
        double Jour;
        const char* Semaine;
        const char* Precedente;
        const char* Mois;
        const char* JourCourant;
    } cas[] = {
        {DSelection(2024, 10, 16), "14/10/2024-20/10/2024", "07/10/2024-13/10/2024", "01/10/2024-31/10/2024",
         "16/10/2024-16/10/2024"},
        {DSelection(2024, 9, 3), "02/09/2024-08/09/2024", "01/09/2024-08/09/2024", "01/09/2024-30/09/2024",
         "03/09/2024-03/09/2024"},
        {DSelection(2024, 7, 1), "01/09/2024-07/09/2024", "01/09/2024-08/09/2024", "01/09/2024-30/09/2024",
         "01/09/2024-01/09/2024"},
        {DSelection(2025, 8, 20), "17/06/2025-23/06/2025", "11/08/2025-17/08/2025", "01/06/2025-30/06/2025",
         "30/06/2025-30/06/2025"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(T(c.Jour));
        // Assigns the shared day read by the hook, not the field of the same name in Cas. It must
        // come before the four calls, each of which works from today.
        Jour = c.Jour;
        double debut, fin;
        SemaineCourante(debut, fin);
        EXPECT_EQ(T(debut) + "-" + T(fin), c.Semaine);
        SemainePrecedente(debut, fin);
        EXPECT_EQ(T(debut) + "-" + T(fin), c.Precedente);
        // Outside the year, the month and the day are brought back to its nearest end: 01/07/2024
        // gives September and 01/09/2024, and 20/08/2025 gives June and 30/06/2025.
        MoisCourant(debut, fin);
        EXPECT_EQ(T(debut) + "-" + T(fin), c.Mois);
        JourCourant(debut, fin);
        EXPECT_EQ(T(debut) + "-" + T(fin), c.JourCourant);
    }
    TypeDomaineHebdomadaire semaines{};
    semaines.Ajouter(2);
    semaines.Ajouter(4);
    // The selection becomes one range from the first week to the last, so the gap is filled. Weeks
    // 2 and 4 give 02/09/2024 to 22/09/2024, with week 3 inside although it was not added.
    SelectionnerSemaines(AffichagePeriodes, semaines);
    EXPECT_EQ(Selection(AffichagePeriodes.Selection), "3 0 02/09/2024-22/09/2024");
}

TEST_F(Calendrier, VieScolaireEtSemaines) {
    TypeDomaineHebdomadaire semaines{};
    Jour = DSelection(2024, 7, 1);
    DomaineSemaineDuJour(semaines);
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(semaines), 1) << "before the year: week 1";
    Jour = DSelection(2025, 8, 20);
    DomaineSemaineDuJour(semaines);
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(semaines), 45) << "after it: the last week";
    Jour = DSelection(2024, 9, 10);
    DomaineSemaineDuJour(semaines);
    // The domain still held week 45 from the previous call, so a count of 1 shows that it is
    // emptied before being filled. 10/09/2024 is 15 days after the origin, which puts it in the
    // third week.
    EXPECT_EQ(TMethodesDomaine::NombreSemaines(semaines), 1);
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(semaines), 3);

    std::string premier;
    int32_t nombre = 0;
    ParametresSemainesAnnee(premier, nombre);
    // The first text is the grid origin, not the first day of school. From 26/08/2024 to
    // 30/06/2025 there are 308 days, exactly 44 weeks, so the last day opens week 45.
    EXPECT_EQ(premier + " " + std::to_string(nombre), "26/08/2024 45");
    CalendrierBase c = LireCalendrier();
    c.DernierJour = OrigineGrille() + 400;
    // Two half days per day, starting on Monday. The last day with one set is Friday, which is why
    // the text of week 2 ends on 06/09/2024 and not on Sunday.
    c.DemiJournees = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    EcrireCalendrier(c);
    ParametresSemainesAnnee(premier, nombre);
    EXPECT_EQ(nombre, 52) << "never above 52 weeks";
    std::string texte;
    SemaineEnTexte(2, texte);
    EXPECT_EQ(texte, "Semaine 2 (du 02/09/2024 au 06/09/2024)");

    double debut, fin;
    TypeDomaineHebdomadaire deux{};
    deux.Ajouter(1);
    deux.Ajouter(2);
    DomaineDonnerDates(deux, debut, fin);
    EXPECT_EQ(T(debut) + "-" + T(fin), "01/09/2024-08/09/2024") << "raised to the year's first date";
    // An empty domain has its own answer, 3. Weeks of both parities give 2, and week 1 alone gives
    // 0.
    EXPECT_EQ(DomaineDonnerTypeQuinzaine(TypeDomaineHebdomadaire{}), 3);
    EXPECT_EQ(DomaineDonnerTypeQuinzaine(deux), 2);
    deux.Retirer(2);
    EXPECT_EQ(DomaineDonnerTypeQuinzaine(deux), 0);
    DomaineDonnerDates(TypeDomaineHebdomadaire{}, debut, fin);
    // An empty domain starts on the year's last day, which is the later date written above and no
    // longer 30/06/2025.
    EXPECT_EQ(debut, LireCalendrier().DernierJour);

    // The shared range: an absence from before it that ends inside it passes.
    Jour = DSelection(2024, 10, 16);
    EtatVieScolaire vie;
    // The range starts as the current week, so the day must be set first: 16/10/2024 gives 14/10
    // to 20/10. The absence ends on 14/10 and touches the range by one day, while an interval
    // starting on 21/10 misses it.
    InitialiserDatesVieScolaire(vie);
    VieScolaireDonnees.DatesAbsence = [](double& d, double& f) {
        d = DSelection(2024, 10, 10);
        f = DSelection(2024, 10, 14);
        return true;
    };
    EXPECT_TRUE(AbsenceDansDatesVieScolaire(vie));
    EXPECT_FALSE(RetardDansDatesVieScolaire(vie)) << "no lateness table";
    EXPECT_FALSE(EstDansDatesVieScolaire(vie, DSelection(2024, 10, 21), DSelection(2024, 10, 30)));

    // The kind list: the boarding absences never, the infirmary only on the pupils' absence screens.
    std::vector<std::string> items;
    int index = -1;
    vie.GenreEvenement = 2;
    RemplirChoixGenreEvenement(vie, items, index);
    EXPECT_EQ(items.size(), 4u);
    EXPECT_EQ(index, 2);
    VieScolaireDonnees.EcranAbsencesEleveActif = [] { return true; };
    // The list and the index are rebuilt on each call. The infirmary entry comes last, so its
    // presence does not shift the rows before it.
    RemplirChoixGenreEvenement(vie, items, index);
    EXPECT_EQ(items.back(), "Passages \xE0 l'infirmerie");
    // The kind is found from the label, so this text must match the displayed entry exactly.
    ChoisirGenreEvenement(vie, "Absences au repas");
    EXPECT_EQ(vie.GenreEvenement, 3);

    InitialiserFiltresVieScolaire(vie);
    EXPECT_EQ(vie.CriteresAbsences.DureeMinimale, 1);
    EXPECT_EQ(vie.CriteresRetards.SansCourrier, 1);
    EXPECT_EQ(T(vie.CriteresRetards.DateDebut), "14/10/2024");
    VieScolaireDonnees = {};
}

} // namespace
