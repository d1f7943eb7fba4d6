/*
 * Checks the school calendar from the bottom up: Easter, the public holidays built on it, the
 * table of zone holidays, then CalculerConges, which combines the last two according to a user's
 * choice. Dates are doubles compared exactly, and lists of periods are mostly compared as text so
 * that a failure prints readable dates. Each test builds its own lists and choices, so the tests
 * can run in any order. Within a test, though, a choice object may carry its settings from one
 * call to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/temps/CalendrierScolaire.h"

using namespace tvl;

namespace {

double D(int a, int m, int j) { return EncoderDate(a, m, j); }
PeriodeConges PCalendrier(double debut, double fin) { return {debut, fin}; }
// A single day has equal start and end, because both bounds of a holiday period count as days off.
PeriodeConges J(double d) { return {d, d}; }

// Each period ends with a space, including the last, so the text of one period can be searched for
// as it stands inside the text of a longer list.
std::string Texte(const PeriodesFeriees& periodes) {
    std::string s;
    for (const PeriodeConges& p : periodes)
        s += DateEnTexteCourt(p.Debut) + "-" + DateEnTexteCourt(p.Fin) + " ";
    return s;
}

// Returns -1 for an unknown name. The std::string is needed because == between two char pointers
// would compare addresses, not letters.
int Index(const char* nom) {
    for (int i = 0; i < NB_ACADEMIES; ++i)
        if (std::string(Academies()[i].Nom) == nom) return i;
    return -1;
}

} // namespace

TEST(CalendrierScolaire, PaquesCalculeEgaleLaTableDesAnnees1998a2014) {
    const double table[] = {D(1998, 4, 12), D(1999, 4, 4),  D(2000, 4, 23), D(2001, 4, 15), D(2002, 3, 31),
                            D(2003, 4, 20), D(2004, 4, 11), D(2005, 3, 27), D(2006, 4, 16), D(2007, 4, 8),
                            D(2008, 3, 23), D(2009, 4, 12), D(2010, 4, 4),  D(2011, 4, 24), D(2012, 4, 8),
                            D(2013, 3, 31), D(2014, 4, 20)};
    // The bounds must follow the table: 17 entries, read from index 0 for 1998 to index 16 for
    // 2014.
    for (int annee = 1998; annee <= 2014; ++annee)
        EXPECT_EQ(DatePaques(annee), table[annee - 1998]) << annee;
    // Today's years, the extremes of the computus (22 March, 25 April) and a year outside the calendar.
    EXPECT_EQ(DatePaques(2026), D(2026, 4, 5));
    EXPECT_EQ(DatePaques(2027), D(2027, 3, 28));
    EXPECT_EQ(DatePaques(2285), D(2285, 3, 22));
    EXPECT_EQ(DatePaques(2038), D(2038, 4, 25));
    // 0 is the answer for a year with no computed Easter, so callers can't take every result for a
    // date.
    EXPECT_EQ(DatePaques(1200), 0);
}

TEST(CalendrierScolaire, JoursFeriesMobilesEtFixesDUneAnnee) {
    const auto f = JoursFeriesNationaux(2027);
    // The order counts in this comparison and isn't chronological. The days tied to Easter come
    // first: with Easter on 28 March, the Monday is +1, Ascension +39 (6 May), Whit Sunday +49 and
    // Whit Monday +50. The fixed dates follow.
    const std::vector<double> attendus = {D(2027, 3, 28), D(2027, 3, 29), D(2027, 5, 6),  D(2027, 5, 16), D(2027, 5, 17),
                                          D(2027, 1, 1),  D(2027, 12, 25), D(2027, 7, 14), D(2027, 8, 15), D(2027, 11, 1),
                                          D(2027, 11, 11), D(2027, 5, 1),  D(2027, 5, 8)};
    EXPECT_EQ(std::vector<double>(f.begin(), f.end()), attendus);
}

TEST(CalendrierScolaire, AnneeCommenceeLe4Septembre2006) {
    PeriodesFeriees p;
    // The date passed is the first day of the school year and selects the year of each holiday: 1
    // November falls in 2006 but 1 May in 2007. The 13 holidays give 11 periods because two pairs
    // merge.
    AjouterJoursFeriesNationaux(p, D(2006, 9, 4));
    // Easter and its Monday, Whit Sunday and Monday join into two-day periods.
    EXPECT_EQ(Texte(p), Texte({J(D(2006, 11, 1)), J(D(2006, 11, 11)), J(D(2006, 12, 25)), J(D(2007, 1, 1)),
                               PCalendrier(D(2007, 4, 8), D(2007, 4, 9)), J(D(2007, 5, 1)), J(D(2007, 5, 8)), J(D(2007, 5, 17)),
                               PCalendrier(D(2007, 5, 27), D(2007, 5, 28)), J(D(2007, 7, 14)), J(D(2007, 8, 15))}));
    // 14 July 2006 comes before the start of 4 September, so only that of 2007 belongs to this
    // year.
    EXPECT_FALSE(EstDansPeriodes(p, D(2006, 7, 14)));
    EXPECT_FALSE(EstDansPeriodes(p, D(2007, 9, 3)));
}

TEST(CalendrierScolaire, JoursFeriesContrePeriodesExistantes) {
    struct Cas {
        const char* nom;
        PeriodesFeriees avant;
        // Periods that must appear with exactly these bounds; the list may hold others.
        PeriodesFeriees attendusPresents;
        // Periods that must not survive on their own, which catches a merge that leaves one of its
        // pieces behind.
        PeriodesFeriees absents;
    } cas[] = {
        // 1 May extends the first, 8 May the second; 2 to 7 May keep them apart.
        {"1er et 8 mai", {PCalendrier(D(2007, 4, 20), D(2007, 4, 30)), PCalendrier(D(2007, 5, 9), D(2007, 5, 12))},
         {PCalendrier(D(2007, 4, 20), D(2007, 5, 1)), PCalendrier(D(2007, 5, 8), D(2007, 5, 12))}, {J(D(2007, 5, 1)), J(D(2007, 5, 8))}},
        // The holiday fills the one-day gap: both periods and the day become one.
        {"un jour d'écart", {PCalendrier(D(2006, 10, 25), D(2006, 10, 31)), PCalendrier(D(2006, 11, 2), D(2006, 11, 6))},
         {PCalendrier(D(2006, 10, 25), D(2006, 11, 6))}, {PCalendrier(D(2006, 11, 2), D(2006, 11, 6))}},
        // Same gap reached from the period that begins the day after.
        {"un jour d'écart, ordre inverse", {PCalendrier(D(2007, 7, 15), D(2007, 7, 20)), PCalendrier(D(2007, 7, 1), D(2007, 7, 13))},
         {PCalendrier(D(2007, 7, 1), D(2007, 7, 20))}, {PCalendrier(D(2007, 7, 1), D(2007, 7, 13))}},
        // Ascension inside a school holiday: nothing added.
        {"Ascension dans un congé", {PCalendrier(D(2007, 5, 12), D(2007, 5, 20))}, {PCalendrier(D(2007, 5, 12), D(2007, 5, 20))},
         {J(D(2007, 5, 17))}},
    };
    for (const Cas& c : cas) {
        // The call changes its list in place, so each case works on a copy.
        PeriodesFeriees p = c.avant;
        AjouterJoursFeriesNationaux(p, D(2006, 9, 4));
        const std::string t = Texte(p);
        for (const PeriodeConges& a : c.attendusPresents)
            EXPECT_NE(t.find(Texte({a})), std::string::npos) << c.nom << ": " << t;
        for (const PeriodeConges& a : c.absents)
            EXPECT_EQ(t.find(Texte({a})), std::string::npos) << c.nom << ": " << t;
        // The other public holidays of the year stand alone as before: 11 periods in every case.
        EXPECT_EQ(p.size(), 11u)
            << c.nom << ": " << t;
    }
}

TEST(CalendrierScolaire, TableDesZonesPorteeTelleQuelle) {
    EXPECT_TRUE(DonnerVacancesScolaires(2005, 13).empty());
    EXPECT_TRUE(DonnerVacancesScolaires(2002, 1).empty());
    // The table's bounds lie one day outside the days off: 25 October to 6 November here becomes
    // 26 October to 5 November in what CalculerConges returns. The two summer elements at the ends
    // don't appear in that result.
    EXPECT_EQ(Texte(DonnerVacancesScolaires(2006, 1)),
              Texte({PCalendrier(D(2006, 7, 31), D(2006, 9, 4)), PCalendrier(D(2006, 10, 25), D(2006, 11, 6)),
                     PCalendrier(D(2006, 12, 23), D(2007, 1, 8)), PCalendrier(D(2007, 2, 10), D(2007, 2, 26)),
                     PCalendrier(D(2007, 3, 31), D(2007, 4, 16)), PCalendrier(D(2007, 7, 4), D(2007, 8, 31))}));
    // Overlapping elements are kept as they stand.
    const auto z9 = DonnerVacancesScolaires(2004, 9);
    ASSERT_EQ(z9.size(), 7u);
    EXPECT_EQ(z9[4], PCalendrier(D(2005, 4, 26), D(2005, 4, 28)));
    EXPECT_EQ(z9[5], PCalendrier(D(2005, 4, 27), D(2005, 5, 9)));
    // The row filed under 2006 for zone 13 runs from December 2005 to January 2007, so it follows
    // the calendar year and not one that begins in September.
    const auto z13 = DonnerVacancesScolaires(2006, 13);
    ASSERT_EQ(z13.size(), 10u);
    EXPECT_EQ(z13.front(), PCalendrier(D(2005, 12, 1), D(2006, 2, 14)));
    EXPECT_EQ(z13.back(), PCalendrier(D(2006, 12, 15), D(2007, 1, 31)));
    ASSERT_EQ(DonnerVacancesScolaires(2009, 11).size(), 8u);
    EXPECT_EQ(Academies()[0].Nom, std::string("Aix-Marseille"));
    EXPECT_EQ(Academies()[34].Zone, 13);
}

TEST(CalendrierScolaire, DisponibiliteSelonLAnneeScolaire) {
    struct Cas {
        uint8_t zone;
        double premiere, derniere;
        // The table year expected from the dates, checked even where the table has no row for it.
        int32_t annee;
        bool disponible;
    } cas[] = {
        {13, D(2005, 2, 14), D(2005, 12, 10), 2005, false},
        {1, D(2007, 9, 3), D(2008, 7, 4), 2007, true},
        {10, D(2007, 2, 19), D(2007, 12, 14), 2007, true},
        {10, D(2006, 12, 20), D(2007, 12, 14), 2007, true},  // nearer to the next 1 January
        {1, D(2010, 9, 2), D(2011, 7, 2), 2010, false},
        {0, D(2010, 9, 2), D(2011, 7, 2), 2010, false},
        {0, D(2007, 9, 3), D(2008, 7, 4), 2007, true},
        {1, D(2025, 9, 1), D(2026, 7, 3), 2025, true},
        {2, D(2025, 9, 1), D(2026, 7, 3), 2025, true},
        {3, D(2025, 9, 1), D(2026, 7, 3), 2025, false},
        {1, D(2026, 9, 1), D(2027, 7, 3), 2026, false},
    };
    for (const Cas& c : cas) {
        // Without the cast to int, a uint8_t would be printed as a character.
        EXPECT_EQ(AnneeTableVacances(c.zone, c.premiere, c.derniere), c.annee) << int(c.zone) << " " << c.annee;
        EXPECT_EQ(VacancesZoneDisponibles(c.zone, c.premiere, c.derniere), c.disponible)
            << int(c.zone) << " " << c.annee;
    }
}

TEST(CalendrierScolaire, ZoneDUneAcademieSelonLAnnee) {
    struct Cas {
        const char* nom;
        int32_t annee;
        uint8_t zone;
    } cas[] = {
        {"Bordeaux", 2006, ZONE_C}, {"Bordeaux", 2026, ZONE_A}, {"Lyon", 2026, ZONE_A},
        {"Toulouse", 2006, ZONE_A}, {"Toulouse", 2026, ZONE_C}, {"Montpellier", 2026, ZONE_C},
        {"Caen", 2026, ZONE_B},     {"Rouen", 2026, ZONE_B},    {"Nancy-Metz", 2026, ZONE_B},
        {"Limoges", 2026, ZONE_A},  {"Paris", 2026, ZONE_C},    {"Corse", 2026, 4},
        {"Wallis et Futuna", 2026, 13},
    };
    for (const Cas& c : cas) {
        // Stops on a misspelt name, which would otherwise show up as a wrong zone.
        ASSERT_GE(Index(c.nom), 0) << c.nom;
        EXPECT_EQ(ZoneAcademie(Index(c.nom), c.annee), c.zone) << c.nom << " " << c.annee;
    }
    // -1 is what Index returns for an unknown name; it gives zone 0, not a read outside the list.
    EXPECT_EQ(ZoneAcademie(-1, 2026), 0);
}

TEST(CalendrierScolaire, ZoneA2006ParLeChoix) {
    const AnneeScolaireConges annee{D(2006, 9, 4), D(2007, 7, 3), D(2007, 6, 15)};
    ChoixConges choix;
    choix.Academie = Index("Lyon");
    // Switched off to see the school holidays alone; otherwise days such as 11 November would join
    // the list.
    choix.JoursFeries = false;
    const auto r = CalculerConges({}, annee, choix);
    // An empty result means the calculation was cancelled, so the test must stop here before
    // reading through r.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->MarquerModifiee);
    EXPECT_EQ(Texte(r->Periodes), Texte({PCalendrier(D(2006, 10, 26), D(2006, 11, 5)), PCalendrier(D(2006, 12, 24), D(2007, 1, 7)),
                                         PCalendrier(D(2007, 2, 11), D(2007, 2, 25)), PCalendrier(D(2007, 4, 1), D(2007, 4, 15))}));
}

TEST(CalendrierScolaire, ReponsesAuxQuestionsDuChoix) {
    const AnneeScolaireConges annee{D(2006, 9, 4), D(2007, 7, 3), D(2007, 6, 15)};
    // These days touch neither a public holiday nor a holiday of Lyon's zone, so finding 21
    // September later can only mean that the old period was kept.
    const PeriodesFeriees existantes = {PCalendrier(D(2006, 9, 20), D(2006, 9, 22))};
    ChoixConges choix;
    choix.Academie = Index("Lyon");

    choix.EffacerAvantVacances = ReponseEffacer::Annuler;
    EXPECT_FALSE(CalculerConges(existantes, annee, choix));

    // Kept, then the public holidays declined: nothing is added at all.
    choix.EffacerAvantVacances = ReponseEffacer::Non;
    choix.ConfirmerJoursFeries = false;
    auto r = CalculerConges(existantes, annee, choix);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Periodes, existantes);

    // Cleared first: nothing is left to confirm, both sets go in.
    choix.EffacerAvantVacances = ReponseEffacer::Oui;
    // ConfirmerJoursFeries is still false from the previous step. The holidays go in all the same,
    // which shows that this answer doesn't count once the list has been cleared.
    r = CalculerConges(existantes, annee, choix);
    ASSERT_TRUE(r);
    EXPECT_FALSE(EstDansPeriodes(r->Periodes, D(2006, 9, 21)));
    // 11 November lies outside the school holidays and so proves the public ones were added; 20
    // February, below, proves the reverse.
    EXPECT_TRUE(EstDansPeriodes(r->Periodes, D(2006, 11, 11)));
    EXPECT_TRUE(EstDansPeriodes(r->Periodes, D(2006, 11, 1)));
    EXPECT_TRUE(EstDansPeriodes(r->Periodes, D(2007, 2, 20)));

    // Kept, public holidays confirmed keeping them: the old period stays.
    choix.EffacerAvantVacances = ReponseEffacer::Non;
    choix.ConfirmerJoursFeries = true;
    r = CalculerConges(existantes, annee, choix);
    ASSERT_TRUE(r);
    EXPECT_TRUE(EstDansPeriodes(r->Periodes, D(2006, 9, 21)));
    EXPECT_TRUE(EstDansPeriodes(r->Periodes, D(2007, 5, 17)));
}

TEST(CalendrierScolaire, ZoneSansDonneesNAppliqueQueLesJoursFeries) {
    // Wallis et Futuna, year 2005 (not in the table).
    ChoixConges choix;
    choix.Academie = Index("Wallis et Futuna");
    const auto r = CalculerConges({}, {D(2005, 2, 14), D(2005, 12, 10), D(2005, 12, 1)}, choix);
    ASSERT_TRUE(r);
    EXPECT_TRUE(EstDansPeriodes(r->Periodes, D(2005, 3, 28)));  // Easter Monday 2005
    // The row is missing, yet the call still succeeds: the public holidays go in and an ordinary
    // spring day stays a school day.
    EXPECT_FALSE(EstDansPeriodes(r->Periodes, D(2005, 4, 5)));
    EXPECT_EQ(AnneeTableVacances(10, D(2007, 2, 19), D(2007, 12, 1)), 2007);
}

TEST(CalendrierScolaire, AnneeDAujourdHuiAvecLesDeuxCases) {
    ChoixConges choix;
    choix.Academie = Index("Lyon");
    const auto r = CalculerConges({}, {D(2025, 9, 1), D(2026, 7, 3), D(2026, 6, 30)}, choix);
    ASSERT_TRUE(r);
    // A choice left at its defaults, apart from the academy, applies both sets. Holidays inside a
    // school period vanish into it: 1 November, 25 December, 1 January, both Easter days and
    // Ascension (14 May). The other seven remain, with the two Whitsun days joined.
    EXPECT_EQ(Texte(r->Periodes),
              Texte({PCalendrier(D(2025, 10, 19), D(2025, 11, 2)), J(D(2025, 11, 11)), PCalendrier(D(2025, 12, 21), D(2026, 1, 4)),
                     PCalendrier(D(2026, 2, 8), D(2026, 2, 22)), PCalendrier(D(2026, 4, 5), D(2026, 4, 19)), J(D(2026, 5, 1)),
                     J(D(2026, 5, 8)), PCalendrier(D(2026, 5, 14), D(2026, 5, 17)), PCalendrier(D(2026, 5, 24), D(2026, 5, 25)),
                     J(D(2026, 7, 14)), J(D(2026, 8, 15))}));
    // Zone B's winter for an academy that left zone A in the reform.
    choix.Academie = Index("Nantes");
    const auto b = CalculerConges({}, {D(2025, 9, 1), D(2026, 7, 3), D(2026, 6, 30)}, choix);
    ASSERT_TRUE(b);
    EXPECT_TRUE(EstDansPeriodes(b->Periodes, D(2026, 3, 1)));
    // 9 February falls in the winter holiday of Lyon's zone, 8 to 22 February, so it tells the two
    // zones apart.
    EXPECT_FALSE(EstDansPeriodes(b->Periodes, D(2026, 2, 9)));
    // 2026-2027 is not held yet: only the public holidays (Easter 28 March 2027).
    choix.Academie = Index("Lyon");
    const auto n = CalculerConges({}, {D(2026, 9, 1), D(2027, 7, 3), D(2027, 6, 30)}, choix);
    ASSERT_TRUE(n);
    EXPECT_TRUE(EstDansPeriodes(n->Periodes, D(2027, 3, 29)));
    EXPECT_TRUE(EstDansPeriodes(n->Periodes, D(2027, 5, 6)));
    EXPECT_FALSE(EstDansPeriodes(n->Periodes, D(2026, 10, 20)));
}

TEST(CalendrierScolaire, ChaqueLigneEstUneAnneeScolaireBienFormee) {
    int lignes = 0;
    for (uint8_t zone = 1; zone <= 13; ++zone) {
        // A row for a year outside these bounds would be neither checked nor counted.
        for (int32_t annee = 2000; annee <= 2030; ++annee) {
            const auto t = DonnerVacancesScolaires(annee, zone);
            if (t.empty()) continue;
            ++lignes;
            // These two zones don't open their rows with the summer that starts on 31 July; zone
            // 13's row for 2006 begins on 1 December 2005.
            if (zone != 10 && zone != 13) {
                EXPECT_EQ(t.front().Debut, D(annee, 7, 31)) << int(zone) << " " << annee;
            }
            for (size_t i = 0; i < t.size(); ++i) {
                EXPECT_LT(t[i].Debut, t[i].Fin) << int(zone) << " " << annee << " #" << i;
                if (i > 0) {
                    // Only the starts must be in order. Overlaps are allowed, as in zone 9, where
                    // 26 to 28 April is followed by 27 April to 9 May.
                    EXPECT_LE(t[i - 1].Debut, t[i].Debut) << int(zone) << " " << annee << " #" << i;
                }
            }
        }
    }
    // Empty rows are skipped above, so without this count an empty table would pass. It has to
    // change whenever a row is added or removed.
    EXPECT_EQ(lignes, 74 + 2);
}
