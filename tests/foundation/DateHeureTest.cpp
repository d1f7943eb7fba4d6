#include <gtest/gtest.h>

#include "foundation/DateHeure.h"

using namespace tvl;

TEST(DateHeure, EncodageEtJourDeLaSemaine) {
    EXPECT_EQ(EncoderDate(1899, 12, 30), 0);
    EXPECT_EQ(EncoderDate(2005, 9, 5), 38600);
    EXPECT_EQ(EncoderDate(1899, 12, 29), -1);
    EXPECT_EQ(JourDeLaSemaine(0), 7);          // samedi
    EXPECT_EQ(JourDeLaSemaine(38600.75), 2);   // lundi
    EXPECT_EQ(JourDeLaSemaine(-1.25), 6);      // vendredi 29/12/1899, 6 h
    int32_t a, m, j, h, n, s, z;
    DecoderDate(-1.25, a, m, j);
    DecoderHeure(-1.25, h, n, s, z);
    EXPECT_EQ(a * 10000 + m * 100 + j, 18991229);
    EXPECT_EQ(h, 6);
    for (auto date : {EncoderDate(2000, 2, 29), EncoderDate(1, 1, 1), EncoderDate(9999, 12, 31)}) {
        DecoderDate(date, a, m, j);
        EXPECT_EQ(EncoderDate(a, m, j), date);
    }
    TDateTime d;
    EXPECT_FALSE(EssayerEncoderDate(1900, 2, 29, d));
    EXPECT_FALSE(EssayerEncoderDate(2005, 0, 1, d));
    EXPECT_THROW(EncoderDate(2005, 4, 31), EConvertError);
    EXPECT_THROW(EncoderHeure(12, 60, 0, 0), EConvertError);
}

TEST(DateHeure, Motifs) {
    const TDateTime d = EncoderDate(2006, 2, 3) + EncoderHeure(7, 5, 9, 42);
    struct Cas {
        const char* motif;
        const char* texte;
    } const cas[] = {
        {"dd/mm/yyyy", "03/02/2006"},
        {"d/m/yy", "3/2/06"},
        {"dddd dd mmmm yyyy", "vendredi 03 f\xE9vrier 2006"},
        {"ddd d mmm", "ven. 3 f\xE9vr."},
        {"hh:nn:ss.zzz", "07:05:09.042"},
        {"h\"h\"mm", "7h05"},
        {"hh'h'nn", "07h05"},
        {"yyyymmddhhnnsszzz", "20060203070509042"},
        {"ddddd", "03/02/2006"},
        {"'le' d", "le 3"},
    };
    for (const auto& c : cas) EXPECT_EQ(FormaterDateHeure(c.motif, d), c.texte) << c.motif;
    EXPECT_EQ(FormaterDateHeure("dd mmmm", EncoderDate(2005, 8, 15)), "15 ao\xFBt");
    EXPECT_EQ(FormaterDateHeure("mmmm", EncoderDate(2005, 12, 1)), "d\xE9" "cembre");
}

TEST(DateHeure, LectureDUneDateCourte) {
    struct Cas {
        const char* texte;
        TDateTime date;
    } const cas[] = {
        {"03/02/2006", EncoderDate(2006, 2, 3)}, {"3/2/2006", EncoderDate(2006, 2, 3)},
        {" 3 / 2 / 6 ", EncoderDate(2006, 2, 3)}, {"29/02/2000", EncoderDate(2000, 2, 29)},
        {"1/1/0099", EncoderDate(99, 1, 1)},
    };
    for (const auto& c : cas) EXPECT_EQ(TexteCourtEnDate(c.texte), c.date) << c.texte;
    for (const char* faux : {"", "/", "3", "3/2/2006/1", "29/02/1900", "3-2-2006", "a/b/c", "99999999999/1/1",
                             "1/1/10000", "3/2/2006 12:00"})
        EXPECT_THROW(TexteCourtEnDate(faux), EConvertError) << faux;
    int32_t a, m, j;
    DecoderDate(TexteCourtEnDate("14/7"), a, m, j);
    EXPECT_EQ(m * 100 + j, 714);
}

TEST(DateHeure, Nombres) {
    int32_t v;
    EXPECT_TRUE(EssayerTexteEnEntier(" +42 ", v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(EssayerTexteEnEntier("-2147483648", v));
    EXPECT_FALSE(EssayerTexteEnEntier("2147483648", v));
    EXPECT_FALSE(EssayerTexteEnEntier("4 2", v));
    EXPECT_FALSE(EssayerTexteEnEntier("+", v));
    double x;
    EXPECT_TRUE(EssayerTexteEnReel("1.5e3", x));
    EXPECT_EQ(x, 1500);
    EXPECT_FALSE(EssayerTexteEnReel("1,5", x));
    EXPECT_FALSE(EssayerTexteEnReel("inf", x));
    EXPECT_EQ(ReelEnTexte(1.5), "1.5");
    EXPECT_EQ(ReelEnTexte(0.1 + 0.2), "0.3");
}
