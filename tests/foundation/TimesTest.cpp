#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/DateHeure.h"
#include "foundation/Serialisation.h"
#include "foundation/Times.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Stream.h"

using namespace tvl;

TEST(Duree, UnitesEtArrondi) {
    EXPECT_DOUBLE_EQ(TypeDuree::DepuisUnites(1440, 5).d, 5.0 / 1440);
    EXPECT_EQ(TypeDuree{0.5 / 1440}.EnUnites(1440), 1);
    EXPECT_EQ(TypeDuree{-0.5 / 1440}.EnUnites(1440), 0);
    EXPECT_EQ(TypeDuree{89.5 / 86400}.EnUnites(1440), 1);
    EXPECT_EQ(TypeDuree{1e12}.EnUnites(1440), 2147483647);
}

TEST(Duree, ComparaisonTolerante) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        double a, b;
        int32_t attendu;
    } const cas[] = {
        {1.0, 1.0 + 1e-13, 0}, {1.0, 1.0 + 1e-9, -1}, {2.0, 1.0, 1}, {0.0, 1e-13, 0},
        {nan, 1.0, 0},         {1.0, nan, 0},         {inf, inf, 0}, {-inf, inf, -1}, {inf, 1e300, 1},
    };
    for (const auto& c : cas) EXPECT_EQ(TypeDuree{c.a}.Comparer(c.b), c.attendu) << c.a << " " << c.b;
    EXPECT_TRUE(TypeDuree{nan}.EstIndefinie());
    EXPECT_TRUE(TypeDuree{-inf}.EstInfinie());
    TypeDureeStockee s{};
    s.DepuisDuree(TypeDuree{0.25});
    EXPECT_EQ(TypeDuree{0.25}.ComparerStockee(s), 0);
    EXPECT_EQ(s.VersDuree().d, 0.25);
}

TEST(Duree, FluxDUneDureeStockee) {
    rtl::MemoryStream m;
    TBinaryFormatter f(&m);
    TypeDureeStockee s{};
    s.DepuisDuree(TypeDuree{1.5});
    EcrireDureeStockee(&f, s);
    EXPECT_EQ(m.Bytes(), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    m.SetPosition(0);
    TypeDureeStockee lu{};
    LireDureeStockee(&f, lu);
    EXPECT_EQ(lu.Valeur, 1.5);
    EXPECT_EQ(lu.Reference, nullptr);
    EXPECT_THROW(LireDureeStockee(&f, lu), rtl::EReadError);
}

TEST(Time, DureeEnTexte) {
    EXPECT_EQ(TCustomTime::DureeEnTexte(125, false, true, ""), "1h15");
    EXPECT_EQ(TCustomTime::DureeEnTexte(108, false, true, ""), "1h05");
    EXPECT_EQ(TCustomTime::DureeEnTexte(-5, true, true), "-0,05");
    EXPECT_EQ(TCustomTime::DureeEnTexte(105, true, false), "105");
    EXPECT_EQ(TCustomTime::DureeEnTexte(150, false, true, ":"), "1:30");
    EXPECT_EQ(TCustomTime::DureeEnTexte(INT32_MIN, true, true), "-21474836,48");
}

TEST(Time, MinutesEtCentiemes) {
    EXPECT_EQ(TCustomTime::MinutesEnTexte(-65), "-1h05");
    EXPECT_EQ(TCustomTime::MinutesEnTexte(0), "0h00");
    EXPECT_EQ(TCustomTime::MinutesEnCentiemes(15), 25);
    EXPECT_EQ(TCustomTime::MinutesEnCentiemes(20), 33);
    EXPECT_EQ(TCustomTime::MinutesEnCentiemes(10), 17);
    EXPECT_EQ(TCustomTime::MinutesEnCentiemes(-75), -125);
    EXPECT_EQ(TCustomTime::CentiemesEnMinutes(125), 75);
    EXPECT_EQ(TCustomTime::CentiemesEnMinutes(-108), -65);
    EXPECT_EQ(TCustomTime::CentiemesEnTexte(100, true), "1");
    EXPECT_EQ(TCustomTime::CentiemesEnTexte(150, true), "1,5");
    EXPECT_EQ(TCustomTime::CentiemesEnTexte(105, true), "1,05");
    EXPECT_EQ(TCustomTime::CentiemesEnTexte(100, false), "1,00");
    EXPECT_EQ(TCustomTime::CentiemesEnTexte(-150, false), "-1,50");
}

TEST(Time, TexteEnMinutes) {
    struct Cas {
        const char* texte;
        int32_t attendu;
    } const cas[] = {{"1h05", 65}, {"-1h05", -65}, {"h30", 30}, {"45", 45}, {"1.30", 90}, {"2h75", 195}};
    for (const auto& c : cas) EXPECT_EQ(TCustomTime::TexteEnMinutes(c.texte), c.attendu) << c.texte;
    for (const char* faux : {"", "1h", "ah05", "99999999h00"})
        EXPECT_THROW(TCustomTime::TexteEnMinutes(faux), EConvertError) << faux;
}

TEST(Time, TexteEnCentiemes) {
    EXPECT_EQ(TCustomTime::TexteEnCentiemes("1,50"), 150);
    EXPECT_EQ(TCustomTime::TexteEnCentiemes("-1,05"), -105);
    EXPECT_EQ(TCustomTime::TexteEnCentiemes(",25"), 25);
    EXPECT_EQ(TCustomTime::TexteEnCentiemes("3"), 3);
    EXPECT_THROW(TCustomTime::TexteEnCentiemes("1,5x"), EConvertError);
}

TEST(Time, ValiderSaisieHeure) {
    struct Cas {
        const char* entree;
        bool valide;
        const char* normalise;
    } const cas[] = {
        {"5 h3 ", true, " 5h30"}, {"12h30", true, "12h30"}, {"23h59", true, "23h59"}, {"  h 5", true, " 0h05"},
        {"12H30", true, "12H30"}, {"24h00", false, "24h00"}, {"12h60", false, "12h60"}, {"30h00", false, "30h00"},
        {"x0h00", false, "x0h00"}, {"  h  ", false, "  h  "}, {"12:30", false, "12:30"}, {"1h3", false, "1h3"},
        {"", false, ""},
    };
    for (const auto& c : cas) {
        std::string t = c.entree;
        EXPECT_EQ(TCustomTime::ValiderSaisieHeureParDefaut(t), c.valide) << c.entree;
        EXPECT_EQ(t, c.normalise) << c.entree;
    }
    std::string t = "08:15";
    EXPECT_TRUE(TCustomTime::ValiderSaisieHeure(t, ':'));
}

TEST(Time, SaisieVideEtHeureDuJour) {
    std::string vide = "  h  ", plein = " 5h  ";
    EXPECT_TRUE(TCustomTime::EffacerSaisieVide(vide));
    EXPECT_EQ(vide, "");
    EXPECT_FALSE(TCustomTime::EffacerSaisieVide(plein));
    EXPECT_DOUBLE_EQ(TCustomTime::HeureEnDateTime(12, 0), 0.5);
    EXPECT_DOUBLE_EQ(TCustomTime::HeureEnDateTime(24, 0), 1.0);
    EXPECT_DOUBLE_EQ(TCustomTime::HeureEnDateTime(static_cast<uint16_t>(-1), 0), 1.0);
    EXPECT_THROW(TCustomTime::HeureEnDateTime(8, 60), EConvertError);
}
