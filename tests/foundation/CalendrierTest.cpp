#include <gtest/gtest.h>

#include "foundation/Calendrier.h"

using namespace tvl;

namespace {
TDateTime D(int a, int m, int j) { return EncoderDate(a, m, j); }
} // namespace

TEST(Calendrier, DebutAnneeScolaire) {
    struct Cas {
        TDateTime date, debut;
    } const cas[] = {
        {D(2005, 8, 1), D(2005, 9, 5)},   {D(2006, 7, 31), D(2005, 9, 5)}, {D(2005, 12, 25) + 0.75, D(2005, 9, 5)},
        {D(2004, 10, 1), D(2004, 8, 30)}, {D(2008, 9, 1), D(2008, 9, 1)},  {D(2005, 7, 31), D(2004, 8, 30)},
        {D(2009, 9, 3), D(2009, 8, 31)},  {D(2013, 9, 1), D(2013, 9, 2)},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TMethodesCalendrier::DebutAnneeScolaire(c.date), c.debut) << DateEnTexteCourt(c.date);
        EXPECT_EQ(JourDeLaSemaine(c.debut), 2);
    }
    EXPECT_EQ(TMethodesCalendrier::LibelleAnneeScolaire(D(2005, 9, 5)), "2005-2006");
}

TEST(Calendrier, NumeroSemaine) {
    const TDateTime s = D(2005, 9, 5);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, s, s), 1);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, s + 6.9, s), 1);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, s + 7, s), 2);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, s - 1, s), 0);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, s - 8, s), -1);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(true, D(2005, 1, 1), s), 53);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(true, D(2008, 12, 29), s), 1);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(true, s, s), 36);
    EXPECT_EQ(TMethodesCalendrier::LibelleSemaine(1, true, s), "36");
    EXPECT_EQ(TMethodesCalendrier::LibelleSemaine(1, false, s), "1");
    EXPECT_EQ(TMethodesCalendrier::DateDeSemaine(0, s), "05/09/2005");
    EXPECT_EQ(TMethodesCalendrier::DateDeSemaine(4, s), "03/10/2005");
}

TEST(Calendrier, LundiDeLaSemaine) {
    EXPECT_EQ(TMethodesCalendrier::LundiDeLaSemaine(D(2005, 9, 5)), D(2005, 9, 5));
    EXPECT_EQ(TMethodesCalendrier::LundiDeLaSemaine(D(2005, 9, 8)), D(2005, 9, 5));
    EXPECT_EQ(TMethodesCalendrier::LundiDeLaSemaine(D(2005, 9, 9)), D(2005, 9, 12));
    EXPECT_EQ(TMethodesCalendrier::LundiDeLaSemaine(D(2005, 9, 11) + 0.5), D(2005, 9, 12));
}

TEST(Calendrier, TexteEnDate) {
    EXPECT_EQ(TMethodesCalendrier::TexteEnDate(""), -1);
    EXPECT_EQ(TMethodesCalendrier::TexteEnDate("31/02/2005"), -1);
    EXPECT_EQ(TMethodesCalendrier::TexteEnDate("05/09/2005"), D(2005, 9, 5));
    EXPECT_EQ(TMethodesCalendrier::TexteEnDate(" 5/9/05 "), D(2005, 9, 5));
    EXPECT_EQ(TMethodesCalendrier::TexteEnDate("5/9/2005x"), -1);
    EXPECT_EQ(TMethodesCalendrier::JoursDansMois(2000, 2), 29);
    EXPECT_EQ(TMethodesCalendrier::JoursDansMois(1900, 2), 28);
    EXPECT_EQ(TMethodesCalendrier::JoursDansMois(2005, 13), 0);
}

TEST(Calendrier, SemainesDuMoisEtMoisDeSemaine) {
    const TDateTime s = D(2005, 9, 5);
    int32_t p, d;
    TMethodesCalendrier::SemainesDuMois(1, p, s, d, true);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(d, 4);
    TMethodesCalendrier::SemainesDuMois(2, p, s, d, true);
    EXPECT_EQ(p, 4);
    EXPECT_EQ(d, 9);
    TMethodesCalendrier::SemainesDuMois(13, p, s, d, false);
    EXPECT_EQ(p, 52);
    EXPECT_EQ(d, 56);
    TMethodesCalendrier::SemainesDuMois(13, p, s, d, true);
    EXPECT_EQ(d, 52);

    struct Cas {
        int32_t semaine, premiere, derniere;
        uint8_t mois, rang;
    } const cas[] = {
        {1, 1, 4, 9, 1},      // 05/09-11/09
        {4, 1, 4, 9, 1},      // 26/09-02/10 : cinq jours de septembre
        {5, 5, 8, 10, 2},     // 03/10-09/10 ; le 31/10 est un lundi, la semaine 9 va à novembre
        {9, 9, 12, 11, 3},    // 31/10-06/11
        {52, 48, 52, 8, 12},  // 28/08/2006-03/09/2006
    };
    for (const auto& c : cas) {
        int32_t premiere, derniere;
        uint8_t mois, rang;
        TMethodesCalendrier::MoisDeSemaine(c.semaine, premiere, s, derniere, mois, rang);
        EXPECT_EQ(mois, c.mois) << c.semaine;
        EXPECT_EQ(rang, c.rang) << c.semaine;
        EXPECT_EQ(premiere, c.premiere) << c.semaine;
        EXPECT_EQ(derniere, c.derniere) << c.semaine;
    }
}
