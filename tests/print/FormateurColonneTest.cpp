// The column formatter of free-text lists: its edge cases, each run on a fresh formatter over a
// 600 dpi test printer, the printer canvas's font checked to come back after every one.
#include <gtest/gtest.h>

#include <functional>

#include "PagesDessineesEssai.h"
#include "print/engine/FormateurColonne.h"

namespace tvl {
namespace {

using Lignes = std::vector<std::string>;

TEST(FormateurColonne, CasLimites) {
    test::ImprimantesEssai imprimantes({"Bureau"}, "Bureau");
    vcl::TFont& canevas = VyxPrinter().Canvas().Font;
    canevas.SetName("Courier New");
    canevas.SetHeight(-40);
    vcl::TFont avant;
    avant.SetPixelsPerInch(canevas.PixelsPerInch());
    avant.Assign(canevas);

    vcl::TFont police;
    police.SetName("Arial");
    police.SetSize(10);
    const TEnsembleColonnes deuxPremieres("011");
    const struct {
        const char* nom;
        std::function<void(TFormateurColonne&)> essai;
    } cas[] = {
        {"the printout's font is measured at the printer's resolution",
         [&](TFormateurColonne& f) {
             EXPECT_EQ(f.Canevas().Font.Name(), "Arial");
             EXPECT_EQ(f.Canevas().Font.PixelsPerInch(), 600);
             EXPECT_EQ(f.Canevas().Font.Size(), 10);
             EXPECT_EQ(f.MargeTexte(), 2 * f.Canevas().TextWidth("i"));
         }},
        {"an empty set gives false and no line",
         [&](TFormateurColonne& f) {
             f.DefinirLargeur(0, 50);
             Lignes l{"avant"};
             EXPECT_FALSE(f.DecouperTexte({}, "Sciences", " ", true, l));
             EXPECT_EQ(l, Lignes{"avant"});
         }},
        {"columns all 0 wide give false and no line",
         [&](TFormateurColonne& f) {
             Lignes l{"avant"};
             EXPECT_FALSE(f.DecouperTexte(deuxPremieres, "Sciences", " ", false, l));
             EXPECT_EQ(l, Lignes{"avant"});
         }},
        {"a span no wider than the text margin gives false and no line",
         [&](TFormateurColonne& f) {
             f.DefinirLargeurEnPixels(0, f.MargeTexte());
             Lignes l;
             EXPECT_FALSE(f.DecouperTexte(TEnsembleColonnes("1"), "Sciences", " ", false, l));
             EXPECT_TRUE(l.empty());
         }},
        {"an empty text adds one empty line",
         [&](TFormateurColonne& f) {
             f.DefinirLargeur(0, 30);
             for (const bool paragraphes : {false, true}) {
                 Lignes l;
                 EXPECT_TRUE(f.DecouperTexte(TEnsembleColonnes("1"), "", " ", paragraphes, l));
                 EXPECT_EQ(l, Lignes{""});
             }
         }},
        {"a carriage-return line-feed pair starts a paragraph only by paragraphs",
         [&](TFormateurColonne& f) {
             f.DefinirLargeur(0, 80);
             Lignes l;
             EXPECT_TRUE(f.DecouperTexte(TEnsembleColonnes("1"), "Maths\r\nAnglais", " ", true, l));
             EXPECT_EQ(l, (Lignes{"Maths", "Anglais"}));
             l.clear();
             EXPECT_TRUE(f.DecouperTexte(TEnsembleColonnes("1"), "Maths\r\nAnglais", " ", false, l));
             EXPECT_EQ(l.size(), 1u);
         }},
        {"the span is the sum of its columns",
         [&](TFormateurColonne& f) {
             const std::string texte = "Sciences de la vie et de la Terre";
             // Each column alone is narrower than the text, the two together are not.
             const int32_t largeur = f.Canevas().TextWidth(texte) + f.MargeTexte();
             f.DefinirLargeurEnPixels(0, largeur / 2 + 1);
             f.DefinirLargeurEnPixels(1, largeur / 2 + 1);
             f.DefinirLargeur(2, 200);
             Lignes seule, deux;
             EXPECT_TRUE(f.DecouperTexte(TEnsembleColonnes("1"), texte, " ", false, seule));
             EXPECT_GT(seule.size(), 1u);
             EXPECT_TRUE(f.DecouperTexte(deuxPremieres, texte, " ", false, deux));
             EXPECT_EQ(deux, Lignes{texte});
         }},
        {"the text margin comes off the span: a text just as wide as the span goes on two lines",
         [&](TFormateurColonne& f) {
             const std::string texte = "Histoire et geographie";
             Lignes juste, large;
             f.DefinirLargeurEnPixels(0, f.Canevas().TextWidth(texte) + 2);
             EXPECT_TRUE(f.DecouperTexte(TEnsembleColonnes("1"), texte, " ", false, juste));
             EXPECT_EQ(juste, (Lignes{"Histoire et", "geographie"}));
             f.DefinirLargeurEnPixels(0, f.Canevas().TextWidth(texte) + f.MargeTexte() + 2);
             EXPECT_TRUE(f.DecouperTexte(TEnsembleColonnes("1"), texte, " ", false, large));
             EXPECT_EQ(large, Lignes{texte});
         }},
        {"a word wider than the span is cut and gives false, its lines kept",
         [&](TFormateurColonne& f) {
             f.DefinirLargeurEnPixels(0, f.Canevas().TextWidth("Anticonsti") + f.MargeTexte());
             Lignes l;
             EXPECT_FALSE(f.DecouperTexte(TEnsembleColonnes("1"), "Anticonstitutionnellement", " ", false, l));
             EXPECT_GT(l.size(), 1u);
         }},
        {"a text wider than the total width takes the total width and gives false",
         [&](TFormateurColonne& f) {
             EXPECT_FALSE(f.AjusterLargeurAuTexte(1, std::string(300, 'W')));
             EXPECT_DOUBLE_EQ(f.Largeur(1), 100);
         }},
        {"a text that fits takes what it needs, replacing a wider width",
         [&](TFormateurColonne& f) {
             f.DefinirLargeur(1, 90);
             EXPECT_TRUE(f.AjusterLargeurAuTexte(1, "Maths"));
             const int32_t pixels = f.Canevas().TextWidth("Maths") + f.MargeTexte();
             EXPECT_DOUBLE_EQ(f.Largeur(1), pixels * 25.4 / 600);
         }},
        {"25.4 mm at 600 dpi is 600 pixels, and back; halves to even",
         [&](TFormateurColonne& f) {
             // an exact half of a pixel goes to the even neighbour
             const struct {
                 double mm;
                 int32_t pixels;
             } largeurs[] = {{25.4, 600}, {0.021166666666666667, 0}, {0.0635, 2}, {0.10583333333333333, 2}, {0.1905, 4}};
             for (const auto& l : largeurs) {
                 f.DefinirLargeur(2, l.mm);
                 EXPECT_EQ(f.LargeurEnPixels(2), l.pixels) << l.mm;
             }
             f.DefinirLargeurEnPixels(2, 600);
             EXPECT_DOUBLE_EQ(f.Largeur(2), 25.4);
             f.DefinirLargeurEnPixels(2, 7);
             EXPECT_DOUBLE_EQ(f.Largeur(2), 7 * 25.4 / 600);
         }},
        {"a new start sets every width back to 0",
         [&](TFormateurColonne& f) {
             f.DefinirLargeur(0, 12);
             f.Initialiser(2, police, 50);
             EXPECT_EQ(f.NombreColonnes(), 2u);
             EXPECT_DOUBLE_EQ(f.Largeur(0), 0);
             EXPECT_DOUBLE_EQ(f.LargeurTotale(), 50);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        {
            TFormateurColonne f;
            f.Initialiser(3, police, 100);
            EXPECT_EQ(f.NombreColonnes(), 3u);
            c.essai(f);
        }
        // The printer canvas is shared: the formatter gives its font back.
        EXPECT_TRUE(VyxPrinter().Canvas().Font == avant);
        EXPECT_EQ(VyxPrinter().Canvas().Font.Height(), -40);
    }

    // A printer object whose device is open before its canvas exists: the text is still measured
    // in the printer's pixels.
    LibererVyxPrinter();
    ASSERT_NE(VyxPrinter().Handle(), nullptr);
    TFormateurColonne f;
    f.Initialiser(1, police, 100);
    EXPECT_EQ(f.Canevas().Font.PixelsPerInch(), 600);
    EXPECT_EQ(f.Canevas().Font.Size(), 10);
}

} // namespace
} // namespace tvl
