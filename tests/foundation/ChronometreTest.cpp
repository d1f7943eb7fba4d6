// Le chronomètre : fréquence réduite, durées écrites, démarrage et arrêt, son texte et sa trace, sur
// un compteur que le test avance à la main.
#include <gtest/gtest.h>

#include <tuple>

#include "foundation/Chronometre.h"
#include "foundation/Times.h"

namespace tvl {
namespace {

// Le séparateur décimal de l'utilisateur, un point pour les durées ci-dessous, remis ensuite.
class ChronometreEssai : public ::testing::Test {
protected:
    void SetUp() override {
        separateur_ = SeparateurDecimal;
        SeparateurDecimal = '.';
    }
    void TearDown() override { SeparateurDecimal = separateur_; }

    int64_t tops_ = 0;
    // Un compteur en nanosecondes, avancé par le test.
    TChronometre Chrono(const std::string& nom = "essai") {
        return TChronometre(nom, 1000000000, [this] { return tops_; });
    }

private:
    char separateur_ = ',';
};

TEST_F(ChronometreEssai, DureesEcritesDansLaPlusGrandeUnite) {
    const TChronometre c = Chrono();
    const std::tuple<int64_t, const char*> cas[] = {
        {0, "0.000 ns"},
        {999, "999.000 ns"},
        {1000, "1.000 \xB5s"},
        {1234567, "1.235 ms"},
        {999999999, "1000.000 ms"},
        {5000000000, "5.000 s"},
        {1234567890123, "1234.568 s"},
    };
    for (const auto& [ns, attendu] : cas) EXPECT_EQ(c.FormaterDuree(ns), attendu) << ns;
}

TEST_F(ChronometreEssai, SeparateurDecimalDeLUtilisateur) {
    SeparateurDecimal = ',';
    EXPECT_EQ(Chrono().FormaterDuree(1234567), "1,235 ms");
}

TEST_F(ChronometreEssai, FrequenceEtFacteurReduitsEnsemble) {
    const std::tuple<int64_t, int64_t, int64_t> cas[] = {
        // fréquence donnée, fréquence réduite, facteur réduit
        {10000000, 1, 100},
        {1000000000, 1, 1},
        {3579545, 3579545, 1000000000},
        {2500, 25, 10000000},
        // Plus de zéros que le facteur n'en a : le facteur s'arrête à 1 au lieu de tomber à 0.
        {1000000000000, 1000, 1},
        {0, 0, 1000000000},
    };
    for (const auto& [frequence, reduite, facteur] : cas) {
        const TChronometre c("f", frequence, [] { return int64_t{0}; });
        EXPECT_EQ(c.Frequence(), reduite) << frequence;
        EXPECT_EQ(c.FacteurNanosecondes(), facteur) << frequence;
    }
}

TEST_F(ChronometreEssai, TopsConvertisParLaFrequence) {
    // 10 MHz : un top vaut 100 ns.
    const TChronometre c("f", 10000000, [] { return int64_t{0}; });
    EXPECT_EQ(c.FormaterDuree(12346), "1.235 ms");
    const TChronometre nul("nul", 0, [] { return int64_t{0}; });
    EXPECT_EQ(nul.FormaterDuree(12346), "");
}

TEST_F(ChronometreEssai, DemarrerPuisArreterLisentLeCompteurUneFois) {
    TChronometre c = Chrono();
    tops_ = 40;
    c.Arreter();
    EXPECT_EQ(c.CompteurALArret(), 0) << "Arreter avant Demarrer laisse le compteur d'arrêt";
    EXPECT_FALSE(c.Demarre());
    c.Demarrer();
    tops_ = 70;
    c.Demarrer();
    EXPECT_EQ(c.CompteurAuDemarrage(), 40) << "un second démarrage en marche ne fait rien";
    tops_ = 1040;
    c.Arreter();
    tops_ = 5000;
    c.Arreter();
    EXPECT_FALSE(c.Demarre());
    EXPECT_EQ(c.CompteurALArret(), 1040);
    EXPECT_EQ(c.TexteDeTrace(), "Total = 1.000 \xB5s (essai)");
}

TEST_F(ChronometreEssai, TexteDUnChronometreEnMarcheLeLaisseTourner) {
    TChronometre c = Chrono("D\xE9" "faut");
    tops_ = 1000;
    c.Demarrer();
    tops_ = 1000 + 2500000;
    EXPECT_EQ(c.TexteDeTrace(), "Total = 2.500 ms (D\xE9" "faut)");
    EXPECT_TRUE(c.Demarre());
    EXPECT_EQ(c.CompteurAuDemarrage(), 1000);
    tops_ = 1000 + 7000000;
    EXPECT_EQ(c.TexteDeTrace(), "Total = 7.000 ms (D\xE9" "faut)") << "toujours mesuré depuis le premier démarrage";
    c.Arreter();
    tops_ = 99999999;
    EXPECT_EQ(c.TexteDeTrace(), "Total = 7.000 ms (D\xE9" "faut)") << "un chronomètre arrêté garde sa durée";
    EXPECT_FALSE(c.Demarre());
}

TEST_F(ChronometreEssai, TraceDeSesProprietesQuandLaTraceEstActive) {
    TChronometre c = Chrono("bulletin");
    tops_ = 12;
    c.Demarrer();
    TCustomTraceur traceur;
    EXPECT_EQ(c.TracerProprietes(&traceur),
              "Name = bulletin\r\nStarted = True\r\nPerfCountOnStart = 12\r\nPerfCountOnStop = 0\r\n");
    const std::string complete = c.Tracer(0, &traceur);
    EXPECT_NE(complete.find("TChronometre"), std::string::npos) << complete;
    EXPECT_NE(complete.find("  PerfCountOnStart = 12"), std::string::npos) << complete;
    c.SetTraceActive(false);
    EXPECT_EQ(c.TracerProprietes(&traceur), "");
    EXPECT_EQ(c.Tracer(0, &traceur), "");
}

TEST_F(ChronometreEssai, ChronometreParDefautSurLHorlogeStable) {
    TChronometre* d = ChronometreParDefaut();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Nom(), "D\xE9" "faut");
    // L'horloge stable compte ici en nanosecondes.
    EXPECT_GT(d->Frequence(), 0);
    TChronometre vrai("vrai");
    vrai.Demarrer();
    vrai.Arreter();
    // L'horloge compte depuis le démarrage du système : un compteur non lu resterait à 0.
    EXPECT_GT(vrai.CompteurAuDemarrage(), 0);
    EXPECT_GE(vrai.CompteurALArret(), vrai.CompteurAuDemarrage());
}

} // namespace
} // namespace tvl
