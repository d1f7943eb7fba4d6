// The drawing of a printed graph's page: a bar of 12.50 is 362 pixels high from 219 down to the axis
// at 580, a value that is no number draws nothing; a gap graph of 10 lines has points of 59 pixels
// and a gap of 0.05 still a 6-pixel bar; a radar of 7 points spans 0, 51 ... 306 to 360; a bar page
// and a gap page of the averages' school drawn on an image, looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "marks/EcoleMoyennes.h"
#include "results/graphs/DessinPagesPrGraphe.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/DonneesPrGraphe.h"

namespace essai {
namespace {

TEST(DessinPagesPrGraphe, Geometrie) {
    EXPECT_EQ(PixelsNotePrGraphe(EmN(12, 50), 29), 362);
    const vcl::TRect barre = RectBarrePrGraphe(100, EmN(12, 50));
    EXPECT_EQ(barre.Top, 219);
    EXPECT_EQ(barre.Bottom, 581);
    EXPECT_EQ(barre.Right - barre.Left, 30);
    EXPECT_EQ(RectBarrePrGraphe(100, kNoteAbsent).Right, 0) << "no bar for a code";
    EXPECT_EQ(HauteurPointEcartsPrGraphe(10), 59);
    struct Cas {
        TNote v, a;
        int haut, bas;
    } cas[] = {
        {EmN(12, 5), EmN(12), 295 - 6, 295},         // 0.05 above: the 6-pixel floor
        {EmN(9, 50), EmN(12), 295, 295 + 147},       // 2.50 below: 2 x 59 + 29
        {EmN(12), EmN(12), 292, 298},                // equal: 6 pixels across the line
        {EmN(15, 40), EmN(12), 295 - 200, 295},      // 3.40 above: 3 x 59 + 23
    };
    for (const Cas& c : cas) {
        const vcl::TRect r = RectEcartPrGraphe(13, 295, c.v, c.a, 59);
        EXPECT_EQ(r.Top, c.haut) << EmTexte(c.v);
        EXPECT_EQ(r.Bottom, c.bas) << EmTexte(c.v);
    }
    EXPECT_EQ(RectEcartPrGraphe(13, 295, kNoteSansValeur, EmN(12), 59).Right, 0);
    const auto angles = AnglesAraigneePrGraphe(7);
    ASSERT_EQ(angles.size(), 7u);
    EXPECT_EQ(angles[1].first, 51);
    EXPECT_EQ(angles[6].first, 306);
    EXPECT_EQ(angles[6].second, 360);
}

class PagesPrGrapheEcole : public EcoleDesMoyennes {
protected:
    void TearDown() override {
        LibererTablesGraphe();
        EcoleDesMoyennes::TearDown();
    }
    static QImage Page(bool ecarts) {
        QImage image(1100, 680, QImage::Format_RGB32);
        image.fill(Qt::white);
        vcl::TCanvas c;
        c.Begin(&image);
        const std::vector<PagePrGraphe> pages = MettrePrGrapheEnPages();
        const OptionsDessinPrGraphe o = OptionsDessinPrGrapheCourantes();
        if (ecarts) DessinerPageEcartsPrGraphe(c, pages.front(), 0, o);
        else DessinerPageBarresPrGraphe(c, pages.front(), 0, o);
        c.End();
        return image;
    }
};

// 3A with A selected, printed in black and white: the bars of A's averages, their values on top.
TEST_F(PagesPrGrapheEcole, PageBarresEtPageEcarts) {
    GraphesAffiches.Types = {kGrapheBarre, 0, 0, 0};
    GraphesAffiches.Nombre = 1;
    ConstruireDonneesGraphe({classe}, {A});
    ASSERT_GT(NombreColonnesGraphe(), 0);
    QImage barres = Page(false);
    barres.convertToFormat(QImage::Format_Grayscale8).save(DossierArtefacts() + "/impression-graphe-barres-noir-blanc.png");
    GraphesAffiches.Types[0] = kGrapheEcart;
    QImage ecarts = Page(true);
    ecarts.save(DossierArtefacts() + "/impression-graphe-ecarts.png");
    GraphesAffiches = {};
}

// A's radar page: its legend sits in a frame at the detail's left, 60 pixels above its bottom, the
// frame's edge dark on the white page, its inside white but for the lines and texts.
TEST_F(PagesPrGrapheEcole, LegendeAraigneeEncadree) {
    GraphesAffiches.Types = {kGrapheAraignee, 0, 0, 0};
    GraphesAffiches.Nombre = 1;
    ConstruireDonneesGraphe({classe}, {A});
    ASSERT_GT(NombreAxesGraphe(), 0);
    QImage image(1047, 636, QImage::Format_RGB32);
    image.fill(Qt::white);
    vcl::TCanvas c;
    c.Begin(&image);
    OptionsDessinPrGraphe o = OptionsDessinPrGrapheCourantes();
    o.MoyenneClasseMatiere = true;
    DessinerPageAraigneePrGraphe(c, 1047, 636, o, "A");
    c.End();
    image.save(DossierArtefacts() + "/impression-graphe-araignee-legende.png");
    const int haut = 636 - 60;
    EXPECT_LT(qGray(image.pixel(0, haut + 20)), 128) << "the frame's left edge";
    EXPECT_LT(qGray(image.pixel(30, haut)), 128) << "the frame's top edge";
    EXPECT_EQ(image.pixel(5, haut + 5), qRgb(255, 255, 255)) << "inside the frame";
    GraphesAffiches = {};
}

} // namespace
} // namespace essai
