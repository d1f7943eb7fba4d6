// Cell drawing of the page band (black and white, truncation, font fitting, column geometry, pictures)
// and the drawing toolbox of free-form pages (borders, fitted and wrapped text, unit conversion).
#include <gtest/gtest.h>

#include <QImage>
#include <QPdfWriter>

#include "ImpressionEssai.h"
#include "print/engine/ImpressionDessin.h"

namespace tvl {
namespace {

using test::ImpressionEssai;

// A white image with a canvas on it, the font at the printer's 600 points per inch.
struct Feuille {
    explicit Feuille(int w = 400, int h = 200) : image(w, h, QImage::Format_RGB32) {
        image.fill(Qt::white);
        // The resolution is set before the size so that 8 points are turned into pixels at 600 per
        // inch: 8 x 600 / 72, about 67 pixels.
        canvas.Font.SetPixelsPerInch(600);
        canvas.Font.SetName("Arial");
        canvas.Font.SetSize(8);
        canvas.Begin(&image);
    }
    ~Feuille() { canvas.End(); }
    // The canvas is closed before the read and reopened after it, so that a test can go on
    // drawing. It must be open on entry, and the point must lie inside the image.
    QRgb Pixel(int x, int y) {
        canvas.End();
        const QRgb p = image.pixel(x, y);
        canvas.Begin(&image);
        return p;
    }
    // Declared before the canvas, so it is destroyed after the canvas that draws on it.
    QImage image;
    vcl::TCanvas canvas;
};

TEST(Cellule, EnNoirEtBlancLesFondsEtLesTextesDeCouleurDeviennentBlancEtNoir) {
    ImpressionEssai imp;
    TQRVCLBande bande(imp.R.Detail(), &imp.R);
    Feuille f;
    // Each row gives the switch, the colour asked for, then the brush and font colours expected.
    // With colour off, red becomes white behind and black in front, while silver, gray and black
    // stay as they are. The two roles differ for 0xD9D9D9, kept as a background but black as text,
    // and for clBtnFace, white as a background but kept as text.
    const struct {
        bool couleur;
        vcl::TColor demande, fond, texte;
    } cas[] = {
        {false, vcl::clRed, vcl::clWhite, vcl::clBlack},     {false, vcl::clSilver, vcl::clSilver, vcl::clSilver},
        {false, vcl::clGray, vcl::clGray, vcl::clGray},      {false, 0xD9D9D9, 0xD9D9D9, vcl::clBlack},
        {false, vcl::clBlack, vcl::clBlack, vcl::clBlack},   {false, vcl::clBtnFace, vcl::clWhite, vcl::clBtnFace},
        {true, vcl::clRed, vcl::clRed, vcl::clRed},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.demande);
        // The band was built before this change, so it has to read the switch from the report at
        // each call.
        imp.R.Couleur = c.couleur;
        bande.RemplirFondCellule(f.canvas, vcl::Rect(0, 0, 10, 10), c.demande, true);
        EXPECT_EQ(f.canvas.Brush.Color, c.fond);
        bande.DefinirPoliceCellule(f.canvas, c.demande, vcl::fsBold);
        EXPECT_EQ(f.canvas.Font.Color(), c.texte);
        EXPECT_EQ(f.canvas.Font.Style(), vcl::fsBold);
    }
    // Without the whitening flag the colour stays.
    imp.R.Couleur = false;
    bande.RemplirFondCellule(f.canvas, vcl::Rect(0, 0, 10, 10), vcl::clRed, false);
    EXPECT_EQ(f.canvas.Brush.Color, vcl::clRed);
}

TEST(Cellule, TronquerEtAjusterLaPolice) {
    Feuille f;
    const int i = f.canvas.TextWidth("i");
    std::string texte = "Sciences de la vie et de la Terre";
    // The cut keeps a reserve of two "i" widths, so this rectangle leaves exactly the width of
    // "Sciences" for the text and its final dot together.
    const vcl::TRect etroit = vcl::Rect(0, 0, f.canvas.TextWidth("Sciences") + 2 * i, 50);
    EXPECT_TRUE(TQRVCLBande::TronquerTexte(texte, f.canvas, etroit, ".", 0));
    EXPECT_EQ(texte.back(), '.');
    EXPECT_LE(f.canvas.TextWidth(texte), etroit.Width() - 2 * i);
    // Without the dot, what remains must be an unbroken start of the original text.
    EXPECT_EQ(texte.substr(0, texte.size() - 1), std::string("Sciences de la vie").substr(0, texte.size() - 1));

    std::string court = "Maths";
    EXPECT_FALSE(TQRVCLBande::TronquerTexte(court, f.canvas, vcl::Rect(0, 0, 1000, 50), ".", 0));
    EXPECT_EQ(court, "Maths");
    // Narrower than two "i": the text empties.
    std::string vide = "Maths";
    // The usable width is zero here. The text is emptied and the result is still false, so false
    // does not mean that the text was left alone.
    EXPECT_FALSE(TQRVCLBande::TronquerTexte(vide, f.canvas, vcl::Rect(0, 0, 2 * i, 50), ".", 0));
    EXPECT_EQ(vide, "");
    std::string rien;
    EXPECT_FALSE(TQRVCLBande::TronquerTexte(rien, f.canvas, etroit, ".", 0));

    // Never fits: the size goes one point under the minimum, then the text is cut.
    std::string long_ = std::string(80, 'W');
    EXPECT_TRUE(TQRVCLBande::AjusterPoliceTexte(f.canvas, long_, vcl::Rect(0, 0, 300, 50), 6, true, "."));
    EXPECT_EQ(f.canvas.Font.Size(), 5);
    EXPECT_EQ(long_.back(), '.');
    // The call above left the font at 5 points; the next one has to start from 8 again.
    f.canvas.Font.SetSize(8);
    std::string pasCoupe = std::string(80, 'W');
    // With cutting refused, the same overlong text gives false and comes back whole.
    EXPECT_FALSE(TQRVCLBande::AjusterPoliceTexte(f.canvas, pasCoupe, vcl::Rect(0, 0, 300, 50), 6, false, "."));
    EXPECT_EQ(pasCoupe, std::string(80, 'W'));
    f.canvas.Font.SetSize(8);
    EXPECT_FALSE(TQRVCLBande::ReduirePoliceTexte(f.canvas, std::string(80, 'W'), 300, 6));
    EXPECT_EQ(f.canvas.Font.Size(), 5);
}

TEST(Bande, PositionDesColonnesCoupeeAuNombreDeColonnes) {
    ImpressionEssai imp(12);
    imp.FixerLignesParPage(10);
    // The page and its band are used just below, so the preparation has to come first.
    ASSERT_TRUE(imp.Preparer());
    std::vector<vcl::TRect> rects;
    imp.R.Pages[0]->Bande->AjouterColonne(0, 255, 100, [&](TQRVCLBande& b, int32_t ligne, const TEtatLigne&,
                                                           vcl::TCanvas&, vcl::TRect&) {
        // The column is called for each row; keeping row 0 alone gives exactly the four rectangles
        // counted below.
        if (ligne != 0) return;
        vcl::TRect r;
        // Asks for columns 2 to 9, past the last one, to see the range stop at the existing
        // columns.
        b.CalculerPositionColonnes(r, 2, 9);
        rects.push_back(r);
        b.CalculerPositionColonnes(r, 1, 1);
        rects.push_back(r);
        // A range given backwards, which must come out with no width.
        b.CalculerPositionColonnes(r, 3, 2);
        rects.push_back(r);
        b.CalculerPositionLignes(r, 1, 2);
        rects.push_back(r);
    });
    // The column's function runs during the generation, so the rectangles exist only after this
    // call.
    ASSERT_TRUE(imp.R.Generate());
    ASSERT_EQ(rects.size(), 4u);
    // 600 dpi: a tenth of a millimetre is 600 / 254 pixels; the band starts at the left margin of 15 mm.
    const auto px = [](double dixiemes) { return static_cast<int>(std::lround(dixiemes * 600 / 254.0)); };
    EXPECT_EQ(rects[0].Left, px(150 + 150));
    // Left margin 150, first column 150, then 400, 700 and 100 for the columns from the second to
    // the last: 1500 tenths, or 3543 pixels.
    EXPECT_EQ(rects[0].Right, px(150 + 150 + 400 + 700 + 100));
    EXPECT_EQ(rects[1].Left, px(150));
    EXPECT_EQ(rects[1].Right, px(300));
    EXPECT_EQ(rects[2].Right, rects[2].Left);
    // Rows 1 and 2 under the header, the band starting at the top margin of 10 mm.
    const double y0 = 100 + imp.R.PageHeader()->HeightNative();
    EXPECT_EQ(rects[3].Top, px(y0 + imp.R.HauteurLigne));
    // Rows count from 0 under the header, so the bottom of row 2 is three row heights down.
    EXPECT_EQ(rects[3].Bottom, px(y0 + 3 * imp.R.HauteurLigne));
}

TEST(Rapport, EnNoirEtBlancUneImageSImprimeEnGrisEtUneImageAbsenteNeDessineRien) {
    ImpressionEssai imp;
    vcl::TBitmap rouge;
    rouge.SetSize(4, 4);
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(QColor(255, 0, 0));
    rouge.SetImage(img);
    for (bool couleur : {true, false}) {
        imp.R.Couleur = couleur;
        Feuille f(40, 40);
        // The bitmap is one plain red, so stretching it from 4 to 20 pixels cannot alter the
        // colour read at the centre.
        imp.R.DessinerImage(f.canvas, vcl::Rect(0, 0, 20, 20), &rouge, vcl::clWhite);
        imp.R.DessinerImage(f.canvas, vcl::Rect(20, 20, 40, 40), nullptr, vcl::clWhite);
        const QRgb p = f.Pixel(10, 10);
        if (couleur) EXPECT_EQ(p, qRgb(255, 0, 0));
        else EXPECT_EQ(p, qRgb(77, 77, 77));  // 0.3 x 255 rounded
        EXPECT_EQ(f.Pixel(30, 30), qRgb(255, 255, 255));
    }
}

TEST(Rapport, ProportionsEtCarreCentre) {
    int32_t w = 0, h = 0;
    TQRVCLReport::CalculerTailleProportionnelle(100, 100, 50, 25, w, h);
    EXPECT_EQ(w, 50);  // never enlarged
    EXPECT_EQ(h, 25);
    TQRVCLReport::CalculerTailleProportionnelle(100, 100, 400, 200, w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    // A picture without width must give a zero width rather than a division by zero.
    TQRVCLReport::CalculerTailleProportionnelle(100, 100, 0, 200, w, h);
    EXPECT_EQ(w, 0);
    vcl::TRect r = vcl::Rect(10, 20, 110, 70);
    // The side is 0.8 of the shorter dimension, 0.8 x 50 = 40, placed around the centre (60, 45):
    // 40 to 80 across and 25 to 65 down.
    TQRVCLReport::ReduireRectCarreCentre(r, 0.8);
    EXPECT_EQ(r, vcl::Rect(40, 25, 80, 65));
}

TEST(Bande, FormesDesGraphes) {
    vcl::TPoint point;
    // The depth is 0.06 of 100, so 6 pixels: the point rises from 100 to 94, and its shift of 3.06
    // is rounded up to 4.
    TQRVCLBande::CalculerPointOblique(vcl::Rect(0, 0, 100, 100), point, 0.06, 27);
    EXPECT_EQ(point.X, 4);  // Ceil(tan 27 x 6)
    EXPECT_EQ(point.Y, 94);

    ImpressionEssai imp;
    TQRVCLBande bande(imp.R.Detail(), &imp.R);
    Feuille f(300, 300);
    // Without a reference row the face stands on the rect's bottom: only the slanted top is filled.
    bande.DessinerFaceBarre3D(f.canvas, vcl::Rect(100, 100, 200, 200), 0.5, 45, false, 0, vcl::clRed);
    EXPECT_EQ(f.Pixel(175, 175), qRgb(255, 0, 0));
    // Inside the rectangle but outside the shape: at 45 degrees, an edge rising from the lower
    // left corner is already at x = 140 when y is 160.
    EXPECT_EQ(f.Pixel(120, 160), qRgb(255, 255, 255));
    EXPECT_EQ(f.Pixel(150, 220), qRgb(255, 255, 255));
    TQRVCLBande::DessinerParallelogramme(f.canvas, vcl::Rect(0, 250, 50, 300), {50, 250}, 45, vcl::clBlue);
    EXPECT_EQ(f.Pixel(40, 290), qRgb(0, 0, 255));  // the lower edge shifted left by the height
    EXPECT_EQ(f.Pixel(95, 290), qRgb(255, 255, 255));
}

// ---- Drawing toolbox --------------------------------------------------------------------------

TEST(DessinImp, LesBordsSuiventLeursBits) {
    // Bit 0x10 asks for the whole frame, whatever else is set. Otherwise 1 and 2 together give top
    // and bottom, 4 the left side and 8 the right side.
    const struct {
        uint8_t bords;
        bool haut, droite, bas, gauche;
    } cas[] = {
        {0x10, true, true, true, true}, {0x10 | 1, true, true, true, true}, {1 | 2, true, false, true, false},
        {8, false, true, false, false}, {4, false, false, false, true},      {0, false, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bords);
        // A new sheet for each row, so that no border of the previous case remains.
        Feuille f(100, 100);
        f.canvas.Pen.Color = vcl::clBlack;
        TDessinImp::TracerBords(f.canvas, vcl::Rect(10, 10, 90, 90), c.bords);
        // The points tested are the middles of the sides, away from the corners where two borders
        // meet. The right and bottom lines are expected on coordinate 90 itself.
        const auto noir = [&](int x, int y) { return f.Pixel(x, y) == qRgb(0, 0, 0); };
        EXPECT_EQ(noir(50, 10), c.haut);
        EXPECT_EQ(noir(90, 50), c.droite);
        EXPECT_EQ(noir(50, 90), c.bas);
        EXPECT_EQ(noir(10, 50), c.gauche);
    }
}

TEST(DessinImp, HauteurDePoliceAjustee) {
    Feuille f;
    // A rectangle without height gives 0; with some height, the search below stops at 1 even when
    // the text still does not fit.
    EXPECT_EQ(TDessinImp::HauteurPoliceAjustee(f.canvas, vcl::Rect(0, 10, 100, 10), "abc"), 0);
    EXPECT_EQ(TDessinImp::HauteurPoliceAjustee(f.canvas, vcl::Rect(0, 0, 2, 50), std::string(40, 'W')), 1);
    const int avant = f.canvas.Font.Height();
    const int32_t h = TDessinImp::HauteurPoliceAjustee(f.canvas, vcl::Rect(0, 0, 200, 30), "Un texte assez long");
    EXPECT_GE(h, 1);
    EXPECT_LE(h, 30);
    // Measuring tries other heights on the caller's canvas, so the font must be given back as it
    // was.
    EXPECT_EQ(f.canvas.Font.Height(), avant);
    f.canvas.Font.SetHeight(h);
    EXPECT_LE(f.canvas.TextWidth("Un texte assez long"), 200);
}

TEST(DessinImp, CouperEnLignes) {
    Feuille f;
    const int32_t largeur = f.canvas.TextWidth("deux mots") + 2;
    std::vector<std::string> lignes;
    EXPECT_TRUE(TDessinImp::CouperEnLignes(f.canvas, "un deux trois quatre\r\ncinq", largeur, " ", lignes));
    // Words are added while the line fits, and the line break in the text starts a new line
    // whatever room is left.
    EXPECT_EQ(lignes, (std::vector<std::string>{"un deux", "trois", "quatre", "cinq"}));
    lignes.clear();
    EXPECT_TRUE(TDessinImp::CouperEnLignes(f.canvas, "   ", largeur, " ", lignes));
    // Blank text still counts as one empty line, not as no line at all.
    EXPECT_EQ(lignes, (std::vector<std::string>{""}));
    // A last word wider than the box: cut, and the result says the text could not be wrapped.
    lignes.clear();
    EXPECT_FALSE(TDessinImp::CouperParagraphe(f.canvas, "un anticonstitutionnellement", largeur, "-", lignes));
    ASSERT_FALSE(lignes.empty());
    // Even after a failure, each line handed back fits the width.
    for (const std::string& l : lignes) EXPECT_LE(f.canvas.TextWidth(l), largeur) << l;
}

TEST(DessinImp, TexteMultiligneDansUneBoiteTropPetite) {
    Feuille f(2000, 400);
    // A font sized in points has a negative height, hence the absolute value to get the line step.
    const int pas = std::abs(f.canvas.Font.Height());
    // One pixel short of a single line: nothing can be written. The blank text after it fails too,
    // though three lines would fit.
    EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(f.canvas, vcl::Rect(0, 0, 500, pas - 1), "un deux", 0, 0, 0, " ", "."));
    EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(f.canvas, vcl::Rect(0, 0, 500, 3 * pas), "   ", 0, 0, 0, " ", "."));
    // Four lines for a box two steps high still give true, so overflowing is not reported as a
    // failure.
    EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(f.canvas, vcl::Rect(0, 0, f.canvas.TextWidth("quatre") + 4, 2 * pas),
                                                  "un\r\ndeux\r\ntrois\r\nquatre", 0, 2, 0, " ", "."));
}

TEST(DessinImp, ConversionDUnites) {
    QPdfWriter pdf(QString::fromStdString(test::DossierArtefacts() + "/conversion.pdf"));
    pdf.setResolution(600);
    // The converter takes its resolution from the writer, which must therefore be set to 600
    // beforehand.
    TConvertisseurUnitesImp c(&pdf);
    EXPECT_EQ(c.ResolutionX, 600);
    EXPECT_EQ(c.CmEnPixelsX(2.54), 600);
    // 600 / 2.54 is 236.22, rounded to 236.
    EXPECT_EQ(c.CmEnPixelsY(1.0), 236);
    EXPECT_DOUBLE_EQ(c.PixelsEnDixiemesMm(600), 254.0);
    EXPECT_EQ(c.ResolutionEcranX, 96);
}

} // namespace
} // namespace tvl
