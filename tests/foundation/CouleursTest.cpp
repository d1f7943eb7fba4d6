#include <gtest/gtest.h>

#include "foundation/Couleurs.h"

using namespace tvl;

TEST(Couleurs, TriplesTSLEtRetour) {
    struct Cas {
        TColor c;
        uint16_t t, l, s;
        TColor retour;
    } const cas[] = {
        {0x000000, 160, 0, 0, 0x000000},     {0xFFFFFF, 160, 240, 0, 0xFFFFFF},
        {0x0000FF, 0, 120, 240, 0x0000FF},   {0x00FF00, 80, 120, 240, 0x00FF00},
        {0xFF0000, 160, 120, 240, 0xFF0000}, {0x123456, 20, 49, 157, 0x123456},
        {0x808080, 160, 120, 0, 0x7F7F7F},
    };
    for (const auto& c : cas) {
        TypeTSL tsl;
        CouleurEnTSL(c.c, tsl);
        EXPECT_EQ(tsl.Teinte, c.t) << std::hex << c.c;
        EXPECT_EQ(tsl.Luminance, c.l) << std::hex << c.c;
        EXPECT_EQ(tsl.Saturation, c.s) << std::hex << c.c;
        EXPECT_EQ(TSLEnCouleur(tsl), c.retour) << std::hex << c.c;
    }
}

TEST(Couleurs, VariantesDeLuminance) {
    EXPECT_EQ(CouleurAttenuee(true, 0x000000), 0x7F7F7Fu);
    EXPECT_EQ(CouleurAssombrie(true, 0xFFFFFF), 0x949494u);
    EXPECT_EQ(CouleurAssombrie(true, 0x0000FF), 0x000095u);
    // Sans le drapeau, la couleur revient intacte, couleur système comprise.
    EXPECT_EQ(CouleurAttenuee(false, 0x8000000Fu), 0x8000000Fu);
    EXPECT_EQ(CouleurAssombrie(false, 0x123456), 0x123456u);
    EXPECT_EQ(EclaircirCouleur(0x123456, 240), 0xFFFFFFu);
    EXPECT_EQ(EclaircirCouleur(0x0000FF, 0xFFFFFFFFu), 0xFFFFFFu);
    TypeTSL t;
    CouleurEnTSL(0x123456, t);
    EXPECT_EQ(AssombrirCouleur(0x123456, t.Luminance), 0x000000u);
    EXPECT_EQ(AssombrirCouleur(0x123456, 1000), 0x000000u);
}

TEST(Couleurs, CouleurSurFond) {
    TypeTSL t;
    CouleurEnTSL(CouleurSurFond(0x0000FF, 0x000000), t);
    EXPECT_EQ(t.Luminance, 210);
    CouleurEnTSL(CouleurSurFond(0x0000FF, 0xFFFFFF), t);
    EXPECT_EQ(t.Luminance, 90);
    // Une couleur plus sombre que 30 sur fond clair reste dans l'échelle : le noir.
    EXPECT_EQ(CouleurSurFond(0x000010, 0xFFFFFF), 0x000000u);
}

TEST(Couleurs, TexteContraste) {
    EXPECT_EQ(CouleurTexteContrastee(0x000000), 0x00FFFFu);
    EXPECT_EQ(CouleurTexteContrastee(0xFFFFFF), 0x000000u);
    // Gris de luminance 90 exactement, puis 161.
    TypeTSL t;
    CouleurEnTSL(0x606060, t);
    ASSERT_EQ(t.Luminance, 90);
    EXPECT_EQ(CouleurTexteContrastee(0x606060), 0x00FFFFu);
    CouleurEnTSL(0xABABAB, t);
    ASSERT_EQ(t.Luminance, 161);
    EXPECT_EQ(CouleurTexteContrastee(0xABABAB), 0x000000u);
    // Entre les deux, la teinte décide : rouge (0) noir, bleu (160) jaune.
    EXPECT_EQ(CouleurTexteContrastee(0x0000FF), 0x000000u);
    EXPECT_EQ(CouleurTexteContrastee(0xFF0000), 0x00FFFFu);
}

TEST(Couleurs, CouleurSystemeResolue) {
    const auto avant = ResoudreCouleurSysteme;
    ResoudreCouleurSysteme = [](TColor) -> TColor { return 0xFFFFFF; };
    EXPECT_EQ(CouleurTexteContrastee(0x80000005u), 0x000000u);
    ResoudreCouleurSysteme = avant;
}

TEST(Couleurs, Gris) {
    EXPECT_EQ(CouleurEnGris(0xFFFFFF), 0xFFFFFFu);
    EXPECT_EQ(CouleurEnGris(0x000000), 0x000000u);
    EXPECT_EQ(CouleurEnGris(0x646464), 0x646464u);
    EXPECT_EQ(CouleurEnGris(0x0000C8), 0x3C3C3Cu);  // 0,3 × 200 = 60
}

TEST(Couleurs, CouleursPersonnalisees) {
    TColor c[16] = {};
    c[0] = 0x123456;
    c[15] = 0x8000000F;
    const auto lignes = CouleursPersonnaliseesEnListe(c);
    ASSERT_EQ(lignes.size(), 16u);
    EXPECT_EQ(lignes[0], "ColorA=123456");
    EXPECT_EQ(lignes[1], "ColorB=000000");
    EXPECT_EQ(lignes[15], "ColorP=8000000F");
}
