// Writing a text in a cell and shortening it with a suffix: the shortening's table of texts and
// widths, and the drawing on an offscreen image compared with the canvas's own text drawing.
#include <gtest/gtest.h>

#include <string>

#include <QImage>

#include "Artefacts.h"
#include "controls/QzEcrireTexte.h"

namespace tvl {
namespace {

using namespace vcl;

void PoliceEssai(TCanvas& c) {
    c.Font.SetName("Arial");
    c.Font.SetHeight(-14);
    c.Font.SetColor(clBlack);
}

QImage SurfaceEcrireTexte(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(Qt::yellow));
    return img;
}

// The image after the routine draws on a fresh yellow surface with a white solid brush.
template <class F>
QImage Dessin(int w, int h, F dessiner) {
    QImage img = SurfaceEcrireTexte(w, h);
    TCanvas c;
    c.Begin(&img);
    PoliceEssai(c);
    c.Brush.Color = clWhite;
    dessiner(c);
    c.End();
    return img;
}

// The columns that hold ink (not the yellow ground): first and last, -1 when none.
std::pair<int, int> Encre(const QImage& img) {
    int premiere = -1, derniere = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(x, y) != QColor(Qt::yellow)) {
                if (premiere < 0) premiere = x;
                derniere = x;
                break;
            }
    return {premiere, derniere};
}

// The rows that hold ink: how many.
int LignesEncrees(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::yellow)) {
                ++n;
                break;
            }
    return n;
}

TEST(EcrireTexte, TronquerTexteSelonLaLargeur) {
    TCanvas c;
    PoliceEssai(c);
    const std::string points = "...";
    const int abPoints = c.TextWidth("ab..."), abcPoints = c.TextWidth("abc..."), aPoints = c.TextWidth("a...");
    const int entier = c.TextWidth("abcdef");
    ASSERT_LT(c.TextWidth("mmmmm."), c.TextWidth("mmmmmm"));
    ASSERT_LT(abPoints, abcPoints);
    struct Cas {
        const char* Nom;
        std::string Texte;
        std::string Suffixe;
        int Largeur;
        std::string Attendu;
    } cas[] = {
        {"fits: unchanged, no suffix", "abcdef", points, entier + 1, "abcdef"},
        {"exactly its width: shortened", "mmmmmm", ".", c.TextWidth("mmmmmm"), "mmmmm."},
        {"room for ab and the dots", "abcdef", points, abcPoints, "ab..."},
        {"just above ab and the dots", "abcdef", points, abPoints + 1, "ab..."},
        {"room for a and the dots", "abcdef", points, abPoints, "a..."},
        {"not even a and the dots: left", "abcdef", points, aPoints, "abcdef"},
        {"width 0 empties", "abcdef", points, 0, ""},
        {"a negative width empties", "abcdef", points, -5, ""},
        {"an empty text stays empty", "", points, 0, ""},
        {"an ampersand is one character", "a&b&c&d", "~", c.TextWidth("a&b~") + 1, "a&b~"},
        {"no suffix", "abcdef", "", c.TextWidth("abc") + 1, "abc"},
    };
    for (const Cas& k : cas) {
        std::string t = k.Texte;
        TQzEcrireTexte::TronquerTexte(t, &c, k.Suffixe, k.Largeur);
        EXPECT_EQ(t, k.Attendu) << k.Nom;
    }
    std::string sans = "abcdef";
    TQzEcrireTexte::TronquerTexte(sans, nullptr, points, 0);
    EXPECT_EQ(sans, "abcdef") << "no canvas: nothing happens";
}

// The text is drawn as the canvas draws it with no prefix: the ampersand shown, nothing filled
// (the ground stays yellow around the glyphs under a solid white brush), the background mode put
// back; a centred text stays centred while it fits, a wider one starts 3 pixels inside the cell.
TEST(EcrireTexte, EcrireTexteDansLaCellule) {
    const TRect cellule = Rect(0, 0, 120, 20);
    const QImage esperluette = Dessin(120, 20, [&](TCanvas& c) {
        TQzEcrireTexte::EcrireTexte(c, cellule, DT_LEFT | DT_VCENTER, "A&B");
        EXPECT_FALSE(c.TransparentText) << "the background mode is put back";
    });
    const QImage attendu = Dessin(120, 20, [&](TCanvas& c) {
        c.TransparentText = true;
        TRect r = cellule;
        c.DrawText("A&B", r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    });
    const QImage accelerateur = Dessin(120, 20, [&](TCanvas& c) {
        c.TransparentText = true;
        TRect r = cellule;
        c.DrawText("A&B", r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    });
    EXPECT_EQ(esperluette, attendu);
    EXPECT_NE(esperluette, accelerateur) << "never drawn as an accelerator";
    EXPECT_EQ(esperluette.pixelColor(119, 0), QColor(Qt::yellow)) << "nothing filled";
    esperluette.save(essai::DossierArtefacts() + "/ecrire-texte-esperluette.png");

    TCanvas mesure;
    PoliceEssai(mesure);
    const std::string court = "TD", large = "Correction du devoir";
    const int largeurLarge = mesure.TextWidth(large);
    const TRect etroite = Rect(10, 0, 10 + largeurLarge, 20);
    const QImage centre = Dessin(200, 20, [&](TCanvas& c) { TQzEcrireTexte::EcrireTexte(c, cellule, DT_CENTER | DT_VCENTER, court); });
    const QImage deborde = Dessin(200, 20, [&](TCanvas& c) { TQzEcrireTexte::EcrireTexte(c, etroite, DT_CENTER | DT_VCENTER, large); });
    const QImage aGauche = Dessin(200, 20, [&](TCanvas& c) {
        c.TransparentText = true;
        TRect r = Rect(13, 0, 7 + largeurLarge, 20);
        c.DrawText(large, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    });
    const auto [g, d] = Encre(centre);
    EXPECT_LE(std::abs((g + d) / 2 - 60), 2) << "centred: ink from " << g << " to " << d;
    EXPECT_EQ(deborde, aGauche) << "too wide: left-aligned 3 pixels inside the cell, clipped to it";
    deborde.save(essai::DossierArtefacts() + "/ecrire-texte-trop-large.png");

    // with the word-break flag a text too wide for the cell wraps; without, it stays on one line
    const TRect haute = Rect(0, 0, 60, 60);
    const std::string mots = "Exercices pour lundi";
    const QImage coupe = Dessin(60, 60, [&](TCanvas& c) { TQzEcrireTexte::EcrireTexte(c, haute, DT_LEFT | DT_WORDBREAK, mots); });
    const QImage uneLigne = Dessin(60, 60, [&](TCanvas& c) { TQzEcrireTexte::EcrireTexte(c, haute, DT_LEFT, mots); });
    EXPECT_GT(LignesEncrees(coupe), mesure.TextHeight(mots) + 2);
    EXPECT_LE(LignesEncrees(uneLigne), mesure.TextHeight(mots));
    coupe.save(essai::DossierArtefacts() + "/ecrire-texte-coupe.png");

    const QImage vide = Dessin(40, 20, [&](TCanvas& c) { TQzEcrireTexte::EcrireTexte(c, Rect(0, 0, 40, 20), DT_CENTER, ""); });
    EXPECT_EQ(Encre(vide).first, -1) << "an empty text draws nothing";
}

} // namespace
} // namespace tvl
