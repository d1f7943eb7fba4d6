// Drawing routines of the charts: gradient bands, dots with their value, borders.
#include "Artefacts.h"
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Ecran.h"
#include "controls/DessinGraphes.h"
#include "foundation/Couleurs.h"

namespace tvl {
namespace {

using namespace vcl;

QImage Surface(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

TColor Tsl(int teinte, int lum, int sat) { return TSLEnCouleur({uint16_t(teinte), uint16_t(lum), uint16_t(sat)}); }

TEST(Graphes, DegradeVerticalParBandes) {
    QImage img = Surface(8, 10);
    {
        TCanvas c;
        c.Begin(&img);
        DessinerDegradeVertical(c, Rect(0, 0, 8, 10), Tsl(80, 100, 120), Tsl(80, 105, 120));
    }
    std::vector<QRgb> lignes;
    for (int y = 0; y < 10; ++y) lignes.push_back(img.pixel(4, y));
    for (int y = 0; y < 10; y += 2) EXPECT_EQ(lignes[y], lignes[y + 1]) << y;
    EXPECT_EQ(std::set<QRgb>(lignes.begin(), lignes.end()).size(), 5u);
    EXPECT_EQ(FromQColor(QColor(lignes[0])), Tsl(80, 100, 120));
}

TEST(Graphes, DegradeLuminancesEgales) {
    const TColor a = Tsl(20, 120, 200), b = Tsl(160, 120, 90);
    for (bool vertical : {true, false}) {
        QImage img = Surface(12, 12);
        {
            TCanvas c;
            c.Begin(&img);
            (vertical ? DessinerDegradeVertical : DessinerDegradeHorizontal)(c, Rect(0, 0, 12, 12), a, b);
        }
        for (auto [x, y] : {std::pair{0, 0}, {11, 11}, {6, 3}})
            EXPECT_EQ(FromQColor(img.pixelColor(x, y)), vertical ? a : b) << vertical;
    }
    QImage img = Surface(12, 12);
    {
        TCanvas c;
        c.Begin(&img);
        DessinerDegradeVertical(c, Rect(0, 0, 12, 12), a, a);
        DessinerDegradeVertical(c, Rect(0, 0, 12, 0), a, b);
    }
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));
}

TEST(Graphes, DegradeVersPlusSombre) {
    // From white down to a blue: the blue's hue and saturation all along, down to its luminance.
    const TColor bleu = Tsl(160, 90, 200);
    QImage img = Surface(4, 200);
    {
        TCanvas c;
        c.Begin(&img);
        DessinerDegradeVertical(c, Rect(0, 0, 4, 200), clWhite, bleu);
    }
    TypeTSL haut, bas;
    CouleurEnTSL(FromQColor(img.pixelColor(1, 0)), haut);
    CouleurEnTSL(FromQColor(img.pixelColor(1, 199)), bas);
    EXPECT_NEAR(haut.Teinte, 160, 2);
    EXPECT_GT(haut.Luminance, 230);
    EXPECT_NEAR(bas.Luminance, 91, 2);
}

int PixelsSombres(const QImage& img, const TRect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += qGray(img.pixel(x, y)) < 80;
    return n;
}

TEST(Graphes, PointValeurEtBordures) {
    for (int cote : {0, 2, 4}) {
        QImage img = Surface(120, 30);
        {
            TCanvas c;
            c.Begin(&img);
            c.Font.SetName("Arial");
            DessinerPointValeur(c, -12, cote, clRed, {60, 15}, 12.5);
            EXPECT_EQ(c.Font.Height(), -11);
        }
        EXPECT_EQ(img.pixelColor(60, 15), QColor(Qt::red));
        EXPECT_EQ(PixelsSombres(img, Rect(69, 0, 120, 30)) > 0, cote == 0) << cote;
        EXPECT_EQ(PixelsSombres(img, Rect(0, 0, 51, 30)) > 0, cote == 2) << cote;
    }
    for (int cotes : {0, 15, 8 | 1}) {
        QImage img = Surface(20, 20);
        {
            TCanvas c;
            c.Begin(&img);
            c.Pen.Color = clBlack;
            DessinerBordures(c, Rect(2, 2, 18, 18), cotes);
        }
        EXPECT_EQ(PixelsSombres(img, Rect(0, 0, 20, 20)), cotes == 0 ? 0 : cotes == 15 ? 60 : 31) << cotes;
    }
}

TEST(Graphes, PointSurCercle) {
    TPoint p;
    PointSurCercle({50, 50}, 10, p, 0);
    EXPECT_EQ(p.X, 50);
    EXPECT_EQ(p.Y, 40);
    PointSurCercle({50, 50}, 10, p, M_PI / 2);
    EXPECT_EQ(p.X, 60);
    EXPECT_EQ(p.Y, 50);
}

TEST(Graphes, Image) {
    QImage img = Surface(260, 90);
    {
        TCanvas c;
        c.Begin(&img);
        DessinerDegradeVertical(c, Rect(0, 0, 60, 90), clWhite, clNavy);
        DessinerDegradeHorizontal(c, Rect(65, 0, 160, 40), clYellow, clGreen);
        DessinerDegradeCirculaire(c, {210, 45}, 40, 0x808080, 0xEBEBEB);
        DessinerCarre(c, {90, 65}, 10, clBlack, clAqua);
        c.Font.SetName("Arial");
        DessinerPointValeur(c, -11, 0, clRed, {115, 65}, 14.25);
        DessinerCercleTirets(c, {210, 45}, 43, clBlue);
    }
    const QString dossier = ::essai::DossierArtefacts();
    QDir().mkpath(dossier);
    img.save(dossier + "/graphes-degrades.png");
    // The vertical band runs from one of its colours to the other, through what lies between.
    const int haut = img.pixelColor(30, 1).red(), milieu = img.pixelColor(30, 45).red(), bas = img.pixelColor(30, 88).red();
    EXPECT_GT(std::abs(haut - bas), 150);
    EXPECT_GT(milieu, std::min(haut, bas) + 20);
    EXPECT_LT(milieu, std::max(haut, bas) - 20);
    // Likewise across the horizontal band, from light to dark.
    EXPECT_GT(img.pixelColor(66, 20).green() - img.pixelColor(158, 20).green(), 100);
    // The square is filled with its colour; the dotted circle is blue at its radius, never beyond.
    EXPECT_EQ(img.pixelColor(90, 65), ToQColor(clAqua));
    int surCercle = 0, audela = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 140; x < img.width(); ++x) {
            if (img.pixelColor(x, y) != QColor(0, 0, 255)) continue;
            const double d = std::hypot(x - 210, y - 45);
            if (std::abs(d - 43) <= 1.5) ++surCercle;
            else if (d > 45) ++audela;
        }
    EXPECT_GT(surCercle, 40);
    EXPECT_EQ(audela, 0);
}

} // namespace
} // namespace tvl
