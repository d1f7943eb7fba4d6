#include <gtest/gtest.h>

#include <array>

#include "foundation/Chaine.h"
#include "foundation/ChaineRessource.h"

using namespace tvl;

TEST(MethodesChaine, CompleterEtTampon) {
    EXPECT_EQ(TMethodesChaine::CompleterADroite("abc", 5), "abc  ");
    EXPECT_EQ(TMethodesChaine::CompleterADroite("abcdef", 5), "abcdef");
    EXPECT_EQ(TMethodesChaine::CompleterADroite("abc", -1), "abc");

    std::array<char, 6> t;
    t.fill('#');
    TMethodesChaine::CopierDansTampon("abc", t, 4);
    EXPECT_EQ(std::string(t.data(), 6), "abc  #");
    t.fill('#');
    TMethodesChaine::CopierDansTampon("abcdef", t, 2);
    EXPECT_EQ(std::string(t.data(), 6), "abc###");
    t.fill('#');
    TMethodesChaine::CopierDansTampon("abcdefgh", t, 40); // jamais au-delà du tampon
    EXPECT_EQ(std::string(t.data(), 6), "abcdef");
    TMethodesChaine::CopierDansTampon("x", t, -1);
    EXPECT_EQ(t[0], 'a');
}

TEST(MethodesChaine, Decoupages) {
    std::string texte = "a\r\nb", tete;
    TMethodesChaine::ExtraireJusqua(texte, "\r\n", tete);
    EXPECT_EQ(tete, "a");
    EXPECT_EQ(texte, "b");
    TMethodesChaine::ExtraireJusqua(texte, "\r\n", tete);
    EXPECT_EQ(tete, "b");
    EXPECT_EQ(texte, "");
    TMethodesChaine::ExtraireJusqua(texte, "\r\n", tete);
    EXPECT_EQ(tete, "");
    texte = "x;y";
    TMethodesChaine::ExtraireJusqua(texte, "", tete);
    EXPECT_EQ(tete, "x;y");
    EXPECT_EQ(texte, "");

    EXPECT_EQ(TMethodesChaine::RemplacerFin("nom.txt", ".", ".bak"), "nom.bak");
    EXPECT_EQ(TMethodesChaine::RemplacerFin("nom", ".", ".bak"), "nom.bak");
    EXPECT_EQ(TMethodesChaine::RemplacerFin("a.b.c", ".", "!"), "a!");
    EXPECT_EQ(TMethodesChaine::RemplacerFin("nom", "", "!"), "nom!");
}

TEST(MethodesChaine, CaracteresEtEnsembles) {
    EXPECT_TRUE(TMethodesChaine::CaracteresEgaux('a', 'A'));
    EXPECT_TRUE(TMethodesChaine::CaracteresEgaux('\xE9', '\xC9'));
    EXPECT_TRUE(TMethodesChaine::CaracteresEgaux('\x9C', '\x8C')); // œ Œ
    EXPECT_FALSE(TMethodesChaine::CaracteresEgaux('e', '\xE9'));
    EXPECT_FALSE(TMethodesChaine::CaracteresEgaux('\xF7', '\xD7')); // ÷ n'est pas une lettre

    std::string s = "a-b c\xA0" "d-\xE9";
    TMethodesChaine::SupprimerCaracteres(s, EnsembleCaracteres(std::string("- \xA0\0", 4)));
    EXPECT_EQ(s, "abcd\xE9");
    TMethodesChaine::Remplir(s, '*');
    EXPECT_EQ(s, "*****");
}

TEST(ChaineRessource, Formatage) {
    EXPECT_EQ(FormaterChaine("Impossible de supprimer le fichier \"%0:s\\%1:s\" (ATTR=%2:x) : %3:s.",
                             {std::string_view("/tmp"), std::string_view("a"), int64_t{0x20}, std::string_view("refus")}),
              "Impossible de supprimer le fichier \"/tmp\\a\" (ATTR=20) : refus.");
    EXPECT_EQ(FormaterChaine("%d%% de %s", {int64_t{-5}, std::string_view("x")}), "-5% de x");
    EXPECT_EQ(FormaterChaine("%s %d %", {int64_t{1}}), "%s %d %"); // directives mal assorties : telles quelles
    EXPECT_EQ(FormaterChaine("%1:s%0:s%s", {std::string_view("a"), std::string_view("b")}), "bab");
    const TChaineRessource r{1, "n=%d"};
    EXPECT_EQ(ChargerChaineRessourceFmt(r, {int64_t{3}}), "n=3");
}
