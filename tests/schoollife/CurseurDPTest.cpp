// The roll call's range handle, painted offscreen: its creation size and looks, the left-pointing
// handle as the exact mirror of the right-pointing one, an edge of two colours unless it has no
// relief, a control narrower than the pennant cut at its side, and a repaint for every setter even
// when it gives the value the control already has.
#include <gtest/gtest.h>

#include <QImage>
#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <set>
#include <utility>

#include "schoollife/rollcall/CurseurDP.h"

using namespace tvl;

namespace {

QImage RenduCurseurDP(TCurseurDP& c) {
    QImage img(c.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    c.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// The colours painted, transparent left out.
std::set<QRgb> CouleursCurseurDP(const QImage& img) {
    std::set<QRgb> s;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) s.insert(img.pixel(x, y) | 0xFF000000u);
    return s;
}

QRgb RgbCurseurDP(vcl::TColor c) { return vcl::ToQColor(c).rgb() | 0xFF000000u; }

TCurseurDP& CurseurDPEssai(TCurseurDP& c, int w, int h, int e, TSens s, TRelief r) {
    c.resize(w, h);
    c.SetEpaisseur(e);
    c.SetSens(s);
    c.SetRelief(r);
    c.SetColor(vcl::clRed);
    return c;
}

TEST(CurseurDP, ACreationUnFanionVertEnReliefDeVingtPixelsDeHaut) {
    TCurseurDP c;
    EXPECT_EQ(c.Width(), 25);
    EXPECT_EQ(c.Height(), 20);
    EXPECT_EQ(c.Color(), vcl::clGreen);
    EXPECT_EQ(c.Sens(), TSens::trDroit);
    EXPECT_EQ(c.Epaisseur(), 5);
    EXPECT_EQ(c.Relief(), TRelief::rfHaut);
}

TEST(CurseurDP, LeFanionVersLaGaucheEstLeMiroirExactDeCeluiVersLaDroite) {
    struct Cas {
        int w, h, e;
        TRelief r;
    };
    // The screen's two sizes, a wide control, and each relief.
    const Cas cas[] = {{12, 15, 1, TRelief::rfSans}, {16, 20, 1, TRelief::rfSans}, {40, 40, 3, TRelief::rfHaut},
                       {40, 40, 3, TRelief::rfBas},  {25, 30, 4, TRelief::rfHaut}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h << " e=" << k.e << " relief=" << int(k.r));
        TCurseurDP d, g;
        const QImage droite = RenduCurseurDP(CurseurDPEssai(d, k.w, k.h, k.e, TSens::trDroit, k.r));
        const QImage gauche = RenduCurseurDP(CurseurDPEssai(g, k.w, k.h, k.e, TSens::trGauche, k.r));
        EXPECT_NE(droite, gauche);
        // Lit and shaded sides do not swap in the mirror: compare shapes, not colours.
        auto forme = [](const QImage& i) {
            QImage f(i.size(), QImage::Format_Mono);
            for (int y = 0; y < i.height(); ++y)
                for (int x = 0; x < i.width(); ++x) f.setPixel(x, y, qAlpha(i.pixel(x, y)) ? 1 : 0);
            return f;
        };
        EXPECT_EQ(forme(droite).mirrored(true, false), forme(gauche));
        if (k.r == TRelief::rfSans) {
            EXPECT_EQ(droite.mirrored(true, false), gauche);
        }
    }
}

TEST(CurseurDP, LeFanionPasseParSesHuitPoints) {
    TCurseurDP c;
    const int e = 3, h = 40;
    const QImage img = RenduCurseurDP(CurseurDPEssai(c, 40, h, e, TSens::trDroit, TRelief::rfSans));
    const QRgb rouge = RgbCurseurDP(vcl::clRed);
    // Points of the outline, one inside the pennant, one on the stem.
    const QPoint dedans[] = {{0, 3 * e}, {3 * e, 3 * e}, {6 * e, 0}, {6 * e, 7 * e}, {3 * e, 4 * e},
                             {e, 4 * e}, {e, h - 1},     {0, h - 1}, {5 * e, 3 * e}, {e / 2, 6 * e}};
    for (const QPoint& p : dedans) EXPECT_EQ(img.pixel(p) | 0xFF000000u, rouge) << p.x() << "," << p.y();
    // Above the stem, below the pennant's notch, right of the pennant.
    const QPoint dehors[] = {{0, 3 * e - 1}, {2 * e, 4 * e + 2}, {6 * e + 1, 3 * e}, {4 * e, 1}};
    for (const QPoint& p : dehors) EXPECT_EQ(qAlpha(img.pixel(p)), 0) << p.x() << "," << p.y();
}

TEST(CurseurDP, LeReliefBordeDeDeuxCouleursEtSansReliefSeulLeRemplissage) {
    struct Cas {
        TRelief r;
        std::set<QRgb> couleurs;
        QRgb gaucheDuMat;  // the stem's left side: it faces left, so it is lit
    };
    const QRgb rouge = RgbCurseurDP(vcl::clRed), clair = RgbCurseurDP(vcl::clBtnHighlight), ombre = RgbCurseurDP(vcl::clBtnShadow);
    const Cas cas[] = {{TRelief::rfSans, {rouge}, rouge},
                       {TRelief::rfHaut, {rouge, clair, ombre}, clair},
                       {TRelief::rfBas, {rouge, clair, ombre}, ombre}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(int(k.r));
        TCurseurDP c;
        const QImage img = RenduCurseurDP(CurseurDPEssai(c, 40, 40, 3, TSens::trDroit, k.r));
        EXPECT_EQ(CouleursCurseurDP(img), k.couleurs);
        EXPECT_EQ(img.pixel(0, 30) | 0xFF000000u, k.gaucheDuMat);
        // The stem's bottom faces down: shaded when raised.
        if (k.r != TRelief::rfSans) {
            EXPECT_EQ(img.pixel(1, 39) | 0xFF000000u, k.r == TRelief::rfHaut ? ombre : clair);
        }
    }
}

TEST(CurseurDP, UnControleTropEtroitCoupeLeFanionDeSonCote) {
    // 6e + 1 = 19 pixels are needed; 12 are given.
    TCurseurDP d, g;
    const QImage droite = RenduCurseurDP(CurseurDPEssai(d, 12, 30, 3, TSens::trDroit, TRelief::rfSans));
    const QImage gauche = RenduCurseurDP(CurseurDPEssai(g, 12, 30, 3, TSens::trGauche, TRelief::rfSans));
    // Pointing right, the stem stays at the left and the pennant runs out of the right side.
    EXPECT_NE(qAlpha(droite.pixel(0, 29)), 0);
    EXPECT_NE(qAlpha(droite.pixel(11, 10)), 0);
    EXPECT_EQ(qAlpha(droite.pixel(11, 29)), 0);
    // Pointing left, it is drawn from the right edge: the stem at the right, the pennant cut at the left.
    EXPECT_NE(qAlpha(gauche.pixel(11, 29)), 0);
    EXPECT_NE(qAlpha(gauche.pixel(0, 10)), 0);
    EXPECT_EQ(qAlpha(gauche.pixel(0, 29)), 0);
}

class CurseurDPCompte : public TCurseurDP {
public:
    int peintures = 0;
    void Paint() override {
        ++peintures;
        TCurseurDP::Paint();
    }
};

TEST(CurseurDP, ChaqueModificationRepeintMemeALaMemeValeur) {
    CurseurDPCompte c;
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    const std::pair<const char*, std::function<void()>> modifications[] = {
        {"Color", [&] { c.SetColor(c.Color()); }},
        {"Sens", [&] { c.SetSens(c.Sens()); }},
        {"Epaisseur", [&] { c.SetEpaisseur(c.Epaisseur()); }},
        {"Relief", [&] { c.SetRelief(c.Relief()); }},
        {"Color (other)", [&] { c.SetColor(vcl::clBlack); }},
    };
    for (const auto& [nom, modifier] : modifications) {
        QCoreApplication::processEvents();
        c.peintures = 0;
        modifier();
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.peintures > 0; }, 1000)) << nom;
    }
    EXPECT_EQ(c.Color(), vcl::clBlack);
}

} // namespace
