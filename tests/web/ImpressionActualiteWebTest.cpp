// The news item printout's page, apart from its window: the lines cut character by character (CR LF
// kept, a word longer than the line cut where it is full, a word that does not fit moved whole), the
// five styles stored and read back (a value missing gives the caller the exception that means "take
// the defaults"), and the answer area drawn on a picture (yes/no circles, a list over two columns,
// dotted lines).
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "print/options/Proprietes.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/ImpInternetActualite.h"

namespace tvl {
namespace {
namespace impression_actualite {

using Lignes = std::vector<std::string>;

// Every character one unit wide: a usable width of n holds n - 1 characters and a line is written
// when it reaches n.
int32_t UnParCaractere(std::string_view s) { return int32_t(s.size()); }

TEST(RenvoiLignesActualite, CoupuresDUnTexte) {
    const struct {
        const char* nom;
        std::string texte;
        int32_t largeur;
        Lignes attendu;
    } cas[] = {
        {"empty text", "", 10, {}},
        {"fits", "abc def", 10, {"abc def"}},
        {"a word that does not fit goes whole to the next line, its blank ending the line",
         "abc defghij kl", 10, {"abc ", "defghij ", "kl"}},
        {"CR LF pairs end lines and are not written", "ab\r\ncd\r\n\r\nef", 10, {"ab", "cd", "", "ef"}},
        {"a word longer than the line is cut where the line is full", "abcdefghijklmnopqrstuvwxy z", 10,
         {"abcdefghij", "klmnopqrst", "uvwxy z"}},
        {"the last word of a paragraph moves whole too", "abcd efghij\r\nxy", 10, {"abcd ", "efghij", "xy"}},
        {"the last word of the text moves whole too", "abcd efghij", 10, {"abcd ", "efghij"}},
        {"a blank that would reach the width starts the next line", "abcdefghi jk", 10, {"abcdefghi", " jk"}},
        {"a lone CR or LF is a character like another", "a\rb\nc", 10, {"a\rb\nc"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(CouperTexteRenvoiLignes(c.texte, c.largeur, UnParCaractere), c.attendu);
    }
}

TEST(RenvoiLignesActualite, DeuxCentCinquanteSixCaracteresAuPlusParLigne) {
    // wide enough for anything: only the length bounds a line, and a run of 255 characters or more
    // is not kept whole
    const std::string mot(300, 'x');
    const Lignes l = CouperTexteRenvoiLignes("ab " + mot, 100000, UnParCaractere);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], "ab " + std::string(253, 'x'));
    EXPECT_EQ(l[1], std::string(47, 'x'));
    // a run of 254 is moved whole
    const Lignes m = CouperTexteRenvoiLignes("ab " + std::string(254, 'y') + " z", 257, UnParCaractere);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "ab ");
    EXPECT_EQ(m[1], std::string(254, 'y') + " z");
}

TEST(StylesImpressionActualite, DefautsEnregistrementEtRelecture) {
    const StylesImpInformation d = StylesImpInformationParDefaut();
    const struct {
        int32_t taille;
        vcl::TColor couleur;
        uint8_t style, alignement;
    } attendus[] = {{14, vcl::clBlack, 5, 0}, {10, vcl::clBlack, 0, 0}, {8, vcl::clBlack, 2, 1}, {12, 0xFF0000, 4, 0}, {10, 0xFF0000, 0, 0}};
    for (size_t i = 0; i < d.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d[i].Police, "arial");
        EXPECT_EQ(d[i].Taille, attendus[i].taille);
        EXPECT_EQ(d[i].Couleur, attendus[i].couleur);
        EXPECT_EQ(d[i].Style, attendus[i].style);
        EXPECT_EQ(d[i].Alignement, attendus[i].alignement);
    }

    StylesImpInformation s = d;
    s[1] = {"Verdana", 4, 0x336699, 7, 2};
    s[4].Police = std::string(40, 'p');
    TProprietes arbre;
    AjouterStylesImpInformation(arbre, s);
    // the stored shape: a sub-tree per style, the colour a 64-bit integer, the style bits a record
    TValeur v;
    arbre.LireValeur("1.Couleur", v);
    EXPECT_EQ(v.Type, tvInt64);
    EXPECT_EQ(v.Int64, 0x336699);
    arbre.LireValeur("1.Style", v);
    EXPECT_EQ(v.Type, tvEnregistrement);
    arbre.LireValeur("1.Taille", v);
    EXPECT_EQ(v.Type, tvEntier);
    const StylesImpInformation lus = LireStylesImpInformation(arbre);
    EXPECT_EQ(lus[1], s[1]);
    EXPECT_EQ(lus[4].Police, std::string(32, 'p')) << "the font is cut to 32 characters";
    EXPECT_EQ(lus[0], d[0]);

    // a colour stored with high bits keeps its low 32 bits
    ConstruireValeurInt64(int64_t(0x7FFFFFFF00FF00FFll), v);
    arbre.Modifier("2.Couleur", v);
    EXPECT_EQ(LireStylesImpInformation(arbre)[2].Couleur, vcl::TColor(0x00FF00FF));
}

TEST(StylesImpressionActualite, UneValeurManquanteDemandeLesDefauts) {
    for (const char* valeur : {"Police", "Taille", "Couleur", "Style", "Alignement"})
        for (size_t style : {size_t(0), size_t(4)}) {
            SCOPED_TRACE(std::string(valeur) + " " + std::to_string(style));
            TProprietes arbre;
            StylesImpInformation s = StylesImpInformationParDefaut();
            s[0].Taille = 20;
            AjouterStylesImpInformation(arbre, s);
            TProprietes* sous = ValeurEnProprietes([&] {
                TValeur v;
                arbre.LireValeur(std::to_string(style), v);
                return v;
            }());
            ASSERT_NE(sous, nullptr);
            // the sub-tree rebuilt without that one value
            TProprietes autre;
            for (int32_t k = 0; k < sous->NombreProprietes(); ++k) {
                std::string nom;
                TValeur v;
                sous->LireParIndice(k, nom, v);
                if (nom != valeur) autre.Ajouter(nom, v);
            }
            sous->Vider();
            for (int32_t k = 0; k < autre.NombreProprietes(); ++k) {
                std::string nom;
                TValeur v;
                autre.LireParIndice(k, nom, v);
                sous->Ajouter(nom, v);
            }
            EXPECT_THROW(LireStylesImpInformation(arbre), EExceptionProprieteInexistante);
        }
    TProprietes vide;
    EXPECT_THROW(LireStylesImpInformation(vide), EExceptionProprieteInexistante);
}

// A white page of 96 dots per inch on which the item is drawn.
struct PageActualite {
    QImage image{800, 1000, QImage::Format_ARGB32_Premultiplied};
    vcl::TCanvas canvas;
    PageActualite() {
        image.fill(Qt::gray);
        canvas.Begin(&image);
    }
    ~PageActualite() { canvas.End(); }
    QImage Fin() {
        canvas.End();
        return image;
    }
};

InformationDiverseLue ItemActualite(uint8_t genre) {
    InformationDiverseLue i;
    i.Ident = 1;
    i.Titre = "Sortie au musee";
    i.Corps = "Les eleves iront au musee.\r\nRetour a 17 h.";
    i.Signataire = "La direction";
    i.TitreQuestion = "Votre enfant participera-t-il ?";
    i.GenreReponse = genre;
    return i;
}

TEST(PageImpressionActualite, ZoneDesReponses) {
    InscrireImageRondVide();
    ASSERT_FALSE(vcl::LoadResource(kImageRondVide, vcl::TResourceType::Bitmap).isNull());
    const StylesImpInformation styles = StylesImpInformationParDefaut();
    const vcl::TRect cadre = vcl::Rect(20, 20, 780, 980);
    {
        PageActualite p;
        const DispositionImpInformation d = DessinerPageImpInformation(p.canvas, cadre, ItemActualite(kReponseOuiNon), styles, true);
        ASSERT_EQ(d.Cases.size(), 2u);
        EXPECT_EQ(d.Cases[0].Left, cadre.Left);
        EXPECT_EQ(d.Cases[0].Top, d.HautReponse);
        EXPECT_EQ(d.Cases[1].Top - d.Cases[0].Top, 2 * d.Cases[0].Height()) << "\"Non\" two text heights lower";
        const QImage image = p.Fin();
        EXPECT_EQ(image.pixelColor(cadre.Left + 1, cadre.Bottom - 2), QColor(Qt::white)) << "the page is filled white";
        EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::gray)) << "and nothing beyond it";
    }
    {
        // a single choice list long enough for a second column, which starts at the area's top
        InformationDiverseLue i = ItemActualite(kReponseListe);
        for (int k = 1; k <= 40; ++k) i.Choix.push_back("Choix " + std::to_string(k));
        PageActualite p;
        const DispositionImpInformation d = DessinerPageImpInformation(p.canvas, cadre, i, styles, true);
        ASSERT_EQ(d.Colonnes, 2);
        ASSERT_EQ(d.Cases.size(), 40u);
        size_t premiere = 0;
        while (premiere < d.Cases.size() && d.Cases[premiere].Left == d.Cases[0].Left) ++premiere;
        ASSERT_LT(premiere, d.Cases.size());
        EXPECT_GT(d.Cases[premiere].Left, d.Cases[0].Left);
        EXPECT_EQ(d.Cases[premiere].Top, d.Cases[0].Top);
        EXPECT_LE(d.Cases[premiere - 1].Bottom, cadre.Bottom) << "the first column stays within the page";
        const int32_t h = d.Cases[1].Top - d.Cases[0].Top;
        EXPECT_GT(d.Cases[premiere - 1].Top + h / 2 + h, cadre.Bottom) << "and is as long as the page allows";
        // the square lies a sixth of the text height inside each side of its line
        EXPECT_NEAR(d.Cases[0].Top - d.HautReponse, h / 12, 1);
    }
    {
        // too many choices for the width: drawing stops where a column no longer fits
        InformationDiverseLue i = ItemActualite(kReponseListe);
        i.ChoixMultiple = true;
        for (int k = 1; k <= 400; ++k) i.Choix.push_back("Choix " + std::to_string(k));
        PageActualite p;
        const DispositionImpInformation d = DessinerPageImpInformation(p.canvas, cadre, i, styles, true);
        EXPECT_GE(d.Colonnes, 2);
        EXPECT_LT(d.Cases.size(), 400u);
        for (const vcl::TRect& r : d.Cases) EXPECT_LT(r.Right, cadre.Right);
        // several answers: framed squares, black on blue in black and white
        PageActualite nb;
        DessinerPageImpInformation(nb.canvas, cadre, i, styles, false);
        const QImage couleur = p.Fin(), noir = nb.Fin();
        const vcl::TRect& c = d.Cases[0];
        EXPECT_EQ(couleur.pixelColor(c.Left, (c.Top + c.Bottom) / 2), QColor(0, 0, 255));
        EXPECT_EQ(noir.pixelColor(c.Left, (c.Top + c.Bottom) / 2), QColor(0, 0, 0));
    }
    {
        // a written answer: dotted lines, as many ". " as the answer's size, cut to the width
        InformationDiverseLue i = ItemActualite(kReponseTextuelle);
        i.TailleReponse = 300;
        PageActualite p;
        const DispositionImpInformation d = DessinerPageImpInformation(p.canvas, cadre, i, styles, true);
        EXPECT_TRUE(d.Cases.empty());
        const QImage image = p.Fin();
        int lignesEncrees = 0;
        for (int y = d.HautReponse; y < cadre.Bottom; ++y) {
            bool encre = false;
            for (int x = cadre.Left; x < cadre.Right && !encre; ++x) encre = image.pixelColor(x, y) != QColor(Qt::white);
            lignesEncrees += encre;
        }
        EXPECT_GT(lignesEncrees, 3) << "several dotted lines";
    }
}

TEST(PageImpressionActualite, LeHautDescendDeTroisHauteursApresChaquePartie) {
    PageActualite p;
    p.canvas.Font.SetName("Arial");
    p.canvas.Font.SetSize(10);
    const int32_t h = p.canvas.TextHeight("T");
    vcl::TRect r = vcl::Rect(0, 100, 400, 900);
    EcrireTexteRenvoiLignes(p.canvas, r, "", 0);
    EXPECT_EQ(r.Top, 100 + 3 * h) << "an empty text";
    EcrireTexteRenvoiLignes(p.canvas, r, "un\r\ndeux", 0);
    EXPECT_EQ(r.Top, 100 + 3 * h + 2 * h + 3 * h);
}

} // namespace impression_actualite
} // namespace
} // namespace tvl
