// Drawing routines of the charts: gradient bands, dots with their value, borders.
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
    const QString dossier = QString(TVL_BINARY_DIR) + "/test-artifacts";
    QDir().mkpath(dossier);
    img.save(dossier + "/graphes-degrades.png");
    EXPECT_FALSE(img.isNull());
}

} // namespace
} // namespace tvl
