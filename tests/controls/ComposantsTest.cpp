// Panels, alignment, speed buttons, flat image buttons and bullet titles; pictures of each for a person.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>
#include <QTest>

#include "Ecran.h"
#include "controls/QzFlatBouton.h"
#include "controls/QzGraphiques.h"
#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {
namespace {

using namespace vcl;

// Builds controls on a form or a panel, sets their properties, sends them mouse and key events
// through QTest, then checks rectangles, states or painted pixels. This helper paints the widget
// afresh at each call, so it sees a property change without waiting for the event loop. Some
// states are settled while painting, which is why a few tests call grab() before they read.
// Numeric colours keep red in the low byte: 0x0000FF is red. SauverImage pictures are for a person
// and decide no result.
QColor PixelComposants(QWidget* w, int x, int y) { return w->grab().toImage().pixelColor(x, y); }

// A centred form keeps its left and top edges on the screen, however large it is.
TEST(Fiches, UneFicheCentreeResteSurLEcran) {
    const vcl::TRect ecran = vcl::Screen().Desktop();
    const struct {
        // One form that fits, one 400 pixels too wide and one 300 too tall, so each direction is
        // tried alone.
        int largeur, hauteur;
    } cas[] = {{300, 200}, {ecran.Width() + 400, 200}, {300, ecran.Height() + 300}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.largeur);
        vcl::TForm f;
        f.Position = vcl::TPosition::poScreenCenter;
        f.resize(c.largeur, c.hauteur);
        // Places the form without showing it, so the window manager has no say in the coordinates.
        f.PlaceOnShow();
        // Plain centring would put the form that is 400 pixels too wide 200 pixels left of the
        // screen; the edge has to be held at the screen's.
        EXPECT_GE(f.x(), ecran.Left);
        EXPECT_GE(f.y(), ecran.Top);
        // Centring is checked only in a direction where the form fits; one pixel is allowed for
        // the rounding of an odd difference.
        if (c.largeur <= ecran.Width()) {
            EXPECT_NEAR(f.x(), ecran.Left + (ecran.Width() - c.largeur) / 2, 1);
        }
        if (c.hauteur <= ecran.Height()) {
            EXPECT_NEAR(f.y(), ecran.Top + (ecran.Height() - c.hauteur) / 2, 1);
        }
    }
}

// A disabled control answers no mouse: none of its mouse handlers runs, and the click goes on to its
// parent; enabled again, it answers.
TEST(Panneaux, UnControleInactifNeRepondPasALaSouris) {
    TVyxPanel parent;
    parent.resize(200, 100);
    auto* p = new TVyxPanel(&parent);
    p->SetBounds(10, 10, 100, 50);
    parent.show();
    std::vector<std::string> recus;
    p->OnMouseDown = [&](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { recus.push_back("down"); };
    p->OnMouseUp = [&](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { recus.push_back("up"); };
    p->OnMouseMove = [&](vcl::TObject*, vcl::TShiftState, int, int) { recus.push_back("move"); };
    p->OnClick = [&](vcl::TObject*) { recus.push_back("click"); };
    p->OnDblClick = [&](vcl::TObject*) { recus.push_back("dblclick"); };
    int parentRecus = 0;
    parent.OnMouseDown = [&](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { ++parentRecus; };
    // The same events are sent disabled, then enabled: the second pass proves that the silence of
    // the first came from the state and not from events that missed the panel.
    for (bool actif : {false, true}) {
        SCOPED_TRACE(actif);
        recus.clear();
        parentRecus = 0;
        p->SetEnabled(actif);
        QTest::mouseMove(p, QPoint(20, 20));
        QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseDClick(p, Qt::LeftButton, {}, QPoint(20, 20));
        if (actif) {
            // Only presence is checked, because presses, releases and moves are recorded in the
            // same list.
            EXPECT_NE(std::find(recus.begin(), recus.end(), "click"), recus.end());
            EXPECT_NE(std::find(recus.begin(), recus.end(), "dblclick"), recus.end());
        } else {
            // The message is evaluated only when the check fails, that is when the list has a
            // first element, so front() is valid there.
            EXPECT_TRUE(recus.empty()) << recus.front();
            EXPECT_GT(parentRecus, 0) << "the parent has the click";
        }
    }
}

TEST(Panneaux, AlignementDansLOrdreDeLaPlateforme) {
    TForm fiche;
    fiche.SetBounds(0, 0, 300, 200);
    auto* p = new TVyxPanel(&fiche);
    p->SetBorderWidth(2);
    p->SetBevelInner(TBevelCut::bvLowered);
    p->SetBounds(0, 0, 300, 200);
    // Border 2, plus one pixel for the outer bevel and one for the inner: the children are laid
    // out 4 pixels in from each edge.
    EXPECT_EQ(p->TotalBorder(), 4);
    // The size is given before the alignment, which keeps only the useful dimension: the height
    // for top and bottom, the width for left and right.
    auto enfant = [&](TAlign a, int w, int h) {
        auto* c = new TVyxPanel(p);
        c->SetBounds(0, 0, w, h);
        c->SetAlign(a);
        return c;
    };
    // Created in an order that the alignment must not follow.
    TVyxPanel* client = enfant(TAlign::alClient, 10, 10);
    TVyxPanel* droite = enfant(TAlign::alRight, 30, 10);
    TVyxPanel* gauche = enfant(TAlign::alLeft, 20, 10);
    TVyxPanel* bas = enfant(TAlign::alBottom, 10, 25);
    TVyxPanel* haut = enfant(TAlign::alTop, 10, 15);
    // Top and bottom are served first and take the full inner width, 4 to 296. The top ends at 4 +
    // 15 = 19, the bottom starts at 196 - 25 = 171.
    EXPECT_EQ(haut->BoundsRect(), Rect(4, 4, 296, 19));
    EXPECT_EQ(bas->BoundsRect(), Rect(4, 171, 296, 196));
    // Left and right share the height that remains, 19 to 171, and the client panel gets what is
    // left between them although it was created first.
    EXPECT_EQ(gauche->BoundsRect(), Rect(4, 19, 24, 171));
    EXPECT_EQ(droite->BoundsRect(), Rect(266, 19, 296, 171));
    EXPECT_EQ(client->BoundsRect(), Rect(24, 19, 266, 171));
    // Hiding a panel gives its room to the others; resizing the parent realigns.
    haut->Hide();
    EXPECT_EQ(client->Top(), 4);
    p->SetBounds(0, 0, 400, 200);
    // The inner right edge is now 396, and the panel keeps its width of 30: 396 - 30 = 366.
    EXPECT_EQ(droite->Left(), 366);
}

TEST(Panneaux, UnPanneauReparenteSAfficheEtSAligne) {
    TForm hote;
    hote.SetBounds(0, 0, 320, 240);
    auto* zone = new TVyxPanel(&hote);
    // With no bevel the whole of zone is available, so the panel placed in it must measure exactly
    // 320 by 240.
    zone->SetBevelOuter(TBevelCut::bvNone);
    zone->SetBounds(0, 0, 320, 240);
    // This form is never shown: the panel starts hidden with it and has to appear on moving to a
    // visible parent.
    TForm ecran;
    auto* principal = new TVyxPanel(&ecran);
    principal->SetAlign(TAlign::alClient);
    hote.Show();
    // Qt hides a widget whose parent changes, so SetParent has to show it again as well as align
    // it.
    principal->SetParent(zone);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(principal->BoundsRect(), Rect(0, 0, 320, 240));
}

TEST(Panneaux, EtatActifTransmisAuxEnfants) {
    TForm fiche;
    auto* p = new TVyxPanel(&fiche);
    auto* a = new TVyxPanel(p);
    auto* b = new TCustomEdit(p);
    // Disabled on its own account before the panel is. Enabling the panel enables it all the same:
    // the parent's state is written over the child's, and the earlier one is not restored.
    b->SetEnabled(false);
    p->SetEnabled(false);
    EXPECT_FALSE(a->Enabled());
    p->SetEnabled(true);
    EXPECT_TRUE(a->Enabled());
    EXPECT_TRUE(b->Enabled());
}

TEST(Panneaux, CouleursEtLegende) {
    TForm fiche;
    fiche.SetBounds(0, 0, 200, 60);
    auto* p = new TVyxPanel(&fiche);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBounds(0, 0, 200, 60);
    p->SetColor(0x00FF00);
    // clNone means no special colour when disabled, so the panel stays green.
    p->SetDisabledColor(clNone);
    p->SetEnabled(false);
    EXPECT_EQ(PixelComposants(p, 100, 5), QColor(0, 255, 0));
    p->SetDisabledColor(0x0000FF);
    EXPECT_EQ(PixelComposants(p, 100, 5), QColor(255, 0, 0));
    // A caption taller than the panel is not drawn: the panel stays one colour.
    auto* petit = new TVyxPanel(&fiche);
    petit->SetBevelOuter(TBevelCut::bvNone);
    petit->SetColor(clWhite);
    // Four pixels are too few for a line of text, and the row read below, y = 2, crosses the
    // middle where it would show.
    petit->SetBounds(0, 0, 100, 4);
    petit->SetCaption("Texte");
    const QImage img = petit->grab().toImage();
    for (int x = 0; x < 100; ++x) ASSERT_EQ(img.pixelColor(x, 2), QColor(255, 255, 255));
}

TEST(Panneaux, Image) {
    TForm fiche;
    fiche.SetBounds(0, 0, 420, 170);
    struct Cas {
        TBevelCut ext, inte;
        int bord;
        bool sansRaccourci;
        const char* legende;
    };
    const Cas cas[] = {{TBevelCut::bvRaised, TBevelCut::bvNone, 0, false, "Relief"},
                       {TBevelCut::bvLowered, TBevelCut::bvNone, 0, false, "Creux"},
                       {TBevelCut::bvRaised, TBevelCut::bvLowered, 3, false, "Double, bord 3"},
                       {TBevelCut::bvLowered, TBevelCut::bvRaised, 0, true, "Sans raccourci : A&B"},
                       {TBevelCut::bvRaised, TBevelCut::bvNone, 0, false, "&Raccourci"},
                       {TBevelCut::bvNone, TBevelCut::bvNone, 0, false, "Sans biseau"}};
    int i = 0;
    for (const Cas& c : cas) {
        auto* p = new TVyxPanel(&fiche);
        // Two columns 205 pixels apart and rows 52 apart: panel 3 is at (215, 62). The corner
        // readings below repeat these numbers and must change with them.
        p->SetBounds(10 + (i % 2) * 205, 10 + (i / 2) * 52, 195, 45);
        p->SetBevelOuter(c.ext);
        p->SetBevelInner(c.inte);
        p->SetBevelWidth(2);
        p->SetBorderWidth(c.bord);
        p->SansRaccourci = c.sansRaccourci;
        p->SetCaption(c.legende);
        // Only the third panel has its own shadow colour; its bottom right corner is read as navy
        // further down.
        if (i == 2) p->SetBevelOuterShadowColor(clNavy);
        ++i;
    }
    test::SauverImage(&fiche, "panneaux-biseaux");
    // What the picture shows: light at the top left of a raised bevel and shadow at its bottom right,
    // the reverse when lowered, a chosen shadow colour, and no frame without a bevel.
    const QImage img = fiche.grab().toImage();
    // Reads a corner pixel of panel n, retrait pixels in from it. 194 and 44 are the last column
    // and row of a 195 by 45 panel. For n = 2 and retrait = 5 the point is (15, 67).
    auto coin = [&](int n, bool basDroit, int retrait = 0) {
        const int l = 10 + (n % 2) * 205, t = 10 + (n / 2) * 52;
        return basDroit ? img.pixel(l + 194 - retrait, t + 44 - retrait) : img.pixel(l + retrait, t + retrait);
    };
    const QRgb clair = ToQColor(clBtnHighlight).rgb(), ombre = ToQColor(clBtnShadow).rgb(), fond = ToQColor(clBtnFace).rgb();
    // If light and shadow were the same colour, a raised bevel could not be told from a lowered
    // one and the checks below would mean nothing.
    ASSERT_NE(clair, ombre);
    EXPECT_EQ(coin(0, false), clair);
    EXPECT_EQ(coin(0, true), ombre);
    EXPECT_EQ(coin(1, false), ombre);
    EXPECT_EQ(coin(1, true), clair);
    EXPECT_EQ(coin(2, true), qRgb(0, 0, 128));
    // Double bevel: outer 2, border 3, then the lowered inner bevel starts at 5 pixels in.
    EXPECT_EQ(coin(2, false, 5), ombre);
    EXPECT_EQ(coin(5, false), fond);
    EXPECT_EQ(coin(5, true), fond);
}

TEST(BoutonRapide, NombreDImagesSelonLaLargeur) {
    TForm fiche;
    auto* b = new TVyxSpeedButton(&fiche);
    // The count comes from the width when it is a whole number of squares: 64 / 16 = 4 images.
    b->SetGlyph(QImage(64, 16, QImage::Format_ARGB32));
    EXPECT_EQ(b->NumGlyphs(), 4);
    // 80 / 16 = 5 is more than the four images a button can have, so the picture counts as a
    // single one.
    b->SetGlyph(QImage(80, 16, QImage::Format_ARGB32));
    EXPECT_EQ(b->NumGlyphs(), 1);
    b->SetNumGlyphs(2);
    // 30 is not a multiple of 16, so nothing can be deduced and the count of 2 set before is kept.
    b->SetGlyph(QImage(30, 16, QImage::Format_ARGB32));
    EXPECT_EQ(b->NumGlyphs(), 2);
    // A count above four is brought down to four.
    b->SetNumGlyphs(9);
    EXPECT_EQ(b->NumGlyphs(), 4);
}

TEST(BoutonRapide, GroupesEtEnfoncement) {
    TForm fiche;
    fiche.SetBounds(0, 0, 200, 50);
    auto* seul = new TVyxSpeedButton(&fiche);
    // A button outside any group cannot stay down, so the request is ignored.
    seul->SetDown(true);
    EXPECT_FALSE(seul->Down());
    auto* a = new TVyxSpeedButton(&fiche);
    auto* b = new TVyxSpeedButton(&fiche);
    // Sharing a group other than 0 makes the two exclusive: pressing one brings the other up.
    a->GroupIndex = b->GroupIndex = 1;
    a->SetBounds(30, 0, 22, 23);
    b->SetBounds(60, 0, 22, 23);
    fiche.Show();
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(a->Down());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    // A down button comes up only when all may be up.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->Down());
    b->SetAllowAllUp(true);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b->Down());
}

TEST(BoutonRapide, ToucheEntreeEtResultatModal) {
    TForm fiche;
    auto* b = new TVyxSpeedButton(&fiche);
    // A default button answers Enter typed in the form without having the focus.
    b->Default = true;
    b->ModalResult = mrYes;
    int clics = 0;
    b->OnClick = [&](TObject*) { ++clics; };
    fiche.Show();
    // Enter counts only without a modifier: with Shift the button is not clicked.
    QTest::keyClick(&fiche, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(clics, 0);
    QTest::keyClick(&fiche, Qt::Key_Return);
    EXPECT_EQ(clics, 1);
    // The click also hands the button's ModalResult to the form.
    EXPECT_EQ(fiche.ModalResult(), mrYes);
    b->SetEnabled(false);
    // Disabled, the default button no longer takes Enter, and the count stays at 1.
    QTest::keyClick(&fiche, Qt::Key_Return);
    EXPECT_EQ(clics, 1);
    // The caption's accelerator clicks the button; "&&" is a plain ampersand.
    b->SetEnabled(true);
    b->SetCaption(" &Oui ");
    QTest::keyClick(&fiche, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(clics, 2);
    b->SetCaption("A&&B");
    QTest::keyClick(&fiche, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(clics, 2);
}

QImage Glyphe() {
    // Two images, up and disabled, on the transparent olive.
    QImage g(32, 16, QImage::Format_ARGB32);
    // Olive fills the background because it is the colour the button treats as transparent; the
    // tests check that it disappears.
    g.fill(QColor(0x80, 0x80, 0x00));
    QPainter p(&g);
    p.fillRect(3, 3, 10, 10, QColor(200, 30, 30));
    p.fillRect(16 + 3, 3, 10, 10, QColor(60, 60, 60));
    return g;
}

TEST(BoutonRapide, CadreDeFocusAutourDuGlypheSansLegende) {
    TForm fiche;
    auto* b = new TVyxSpeedButton(&fiche);
    b->SetBounds(0, 0, 40, 30);
    b->SetGlyph(Glyphe());
    b->Default = true;
    fiche.Show();
    // The picture is dropped: the call is there to have the button painted before its glyph
    // rectangle is read.
    b->grab();
    // One image of the strip is 16 by 16, centred in 40 by 30: (40 - 16) / 2 = 12 and (30 - 16) /
    // 2 = 7.
    EXPECT_EQ(b->RectangleGlyphe(), Bounds(12, 7, 16, 16));
    // The glyph's olive background is transparent.
    EXPECT_EQ(qAlpha(b->ImageEtat(TEtatBouton::bsUp).pixel(0, 0)), 0);
    // Point (5, 5) lies inside the red square, which covers 3 to 12 in the first image.
    EXPECT_EQ(b->ImageEtat(TEtatBouton::bsUp).pixelColor(5, 5), QColor(200, 30, 30));
}

TEST(BoutonRapide, Etats) {
    TForm fiche;
    fiche.SetBounds(0, 0, 560, 50);
    fiche.SetColor(clWhite);
    const char* legendes[] = {"Haut", "Enfoncé", "Groupe", "Inactif", "Plat", "Défaut"};
    std::vector<TVyxSpeedButton*> b;
    for (int i = 0; i < 6; ++i) {
        auto* x = new TVyxSpeedButton(&fiche);
        // 92 pixels from one button to the next for a width of 86 leaves 6 between them.
        x->SetBounds(8 + i * 92, 10, 86, 28);
        x->SetCaption(test::A(legendes[i]));
        x->SetGlyph(Glyphe());
        x->SetTransparent(false);
        b.push_back(x);
    }
    b[1]->ColorBtnDown = 0xC0E0FF;
    // The group has to be set before SetDown, which does nothing on a button without one.
    b[2]->GroupIndex = 1;
    b[2]->SetDown(true);
    b[2]->ColorBtnExclusive = 0xFFE0C0;
    b[2]->BevelInnerWidth = 1;
    b[3]->SetEnabled(false);
    b[4]->Flat = true;
    b[5]->Default = true;
    fiche.Show();
    // Pressed and not released, so that the picture saved below shows the button held down.
    QTest::mousePress(b[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(b[1]->State(), TEtatBouton::bsDown);
    // Painting brings the state up to date with Enabled before it is read.
    b[3]->grab();
    EXPECT_EQ(b[3]->State(), TEtatBouton::bsDisabled);
    // Down within a group is a state of its own, distinct from bsDown, which is the mouse holding
    // the button.
    EXPECT_EQ(b[2]->State(), TEtatBouton::bsExclusive);
    test::SauverImage(&fiche, "bouton-rapide-etats");
    QTest::mouseRelease(b[1], Qt::LeftButton, {}, QPoint(5, 5));
    // Without a group the button comes up again as soon as the mouse is released.
    EXPECT_EQ(b[1]->State(), TEtatBouton::bsUp);
}

// A strip of five frames, 18 x 18 each, one colour per frame.
std::unique_ptr<TGraphic> Bande(int largeur = 90) {
    auto g = std::make_unique<TBitmap>();
    g->SetSize(largeur, 18);
    const QColor couleurs[] = {Qt::white, Qt::gray, Qt::blue, Qt::darkGreen, Qt::yellow};
    QImage img(largeur, 18, QImage::Format_ARGB32);
    // The painter is a temporary that ends with its statement, so each turn starts a new one on a
    // free image. The division is whole: for 92 columns, frames are 18 wide and the last two
    // columns belong to none.
    for (int i = 0; i < 5; ++i) QPainter(&img).fillRect(i * (largeur / 5), 0, largeur / 5, 18, couleurs[i]);
    g->SetImage(img);
    return g;
}

TEST(BoutonImage, TailleEtEtats) {
    TForm fiche;
    auto* a = new TQzFlatBoutonImage(&fiche);
    // The strip is destroyed at the end of the statement, so the button may use the pointer only
    // during the call. 92 / 5 gives 18: the two extra columns do not widen the button.
    a->AffecterImage(Bande(92).get());
    EXPECT_EQ(a->Width(), 18);
    EXPECT_EQ(a->Height(), 18);
    auto* b = new TQzFlatBoutonImage(&fiche);
    b->AffecterImage(Bande().get());
    a->GroupIndex = b->GroupIndex = 1;
    b->SetLeft(30);
    auto* autre = new TQzFlatBoutonImage(&fiche);
    autre->GroupIndex = 2;
    autre->AffecterImage(Bande().get());
    fiche.Show();
    int clics = 0;
    a->OnClick = [&](TObject*) { ++clics; };
    QTest::mouseClick(autre, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(a->EstEnfonce());
    // A second click on a button already down leaves it down but still runs OnClick, hence two
    // clicks counted.
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(a->EstEnfonce());
    EXPECT_EQ(clics, 2);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(a->EstEnfonce());
    // This button is in group 2, so the clicks made in group 1 do not bring it up.
    EXPECT_TRUE(autre->EstEnfonce());
    a->SetEnabled(false);
    b->SetEnabled(false);
    // b was left down by its click, so two states compete here; the index picks the second frame,
    // the grey one.
    EXPECT_EQ(b->IndexEtat(), 1);  // disabled wins over down
    EXPECT_EQ(b->ImageEtat()->Image().pixelColor(2, 2), QColor(Qt::gray));
    auto* vide = new TQzFlatBoutonImage(&fiche);
    // Without a strip there is no frame to give, and callers get a null pointer.
    EXPECT_EQ(vide->ImageEtat(), nullptr);
}

TEST(Graphiques, PngSurUneCouleur) {
    TQzPngObject png;
    QImage img(4, 1, QImage::Format_ARGB32);
    // Four cases in one row: half transparent red, fully transparent, opaque blue, and opaque
    // green equal to the background asked for below.
    img.setPixelColor(0, 0, QColor(255, 0, 0, 128));
    img.setPixelColor(1, 0, QColor(0, 0, 0, 0));
    img.setPixelColor(2, 0, QColor(0, 0, 255, 255));
    img.setPixelColor(3, 0, QColor(0, 255, 0, 255));
    png.SetImage(img);
    TBitmap b;
    png.CopierVersBitmap(b, 0x00FF00);  // green
    const QColor m = b.Image().pixelColor(0, 0);
    // Alpha 128 keeps 128/255 of the red and lets 127/255 of the green through: about 128 and 127,
    // with 2 allowed for rounding.
    EXPECT_NEAR(m.red(), 128, 2);
    EXPECT_NEAR(m.green(), 127, 2);
    // A fully transparent pixel becomes the background colour, which is also declared transparent,
    // so masking makes it vanish again.
    EXPECT_EQ(b.Image().pixelColor(1, 0), QColor(0, 255, 0));
    EXPECT_TRUE(b.Transparent);
    EXPECT_EQ(b.TransparentColor, 0x00FF00u);
    // Only the pixels exactly of the colour become transparent.
    const QImage masque = b.Masked();
    EXPECT_EQ(qAlpha(masque.pixel(1, 0)), 0);
    // This pixel was opaque green in the source. Once in the bitmap nothing sets it apart from the
    // background, so it is lost as well.
    EXPECT_EQ(qAlpha(masque.pixel(3, 0)), 0);
    // The blended pixel is no longer exactly the background colour and therefore stays fully
    // opaque.
    EXPECT_EQ(qAlpha(masque.pixel(0, 0)), 255);
}

TEST(Graphiques, RessourceAbsente) {
    // A missing resource gives neither null nor an exception: the caller gets a 2 by 2 graphic of
    // the class it asked for.
    auto g = ChargerGraphiqueRessource(TQzPngObject::Class, "N_EXISTE_PAS");
    ASSERT_TRUE(g);
    EXPECT_EQ(&g->ClassType(), &TQzPngObject::Class);
    EXPECT_EQ(g->Width(), 2);
    EXPECT_EQ(g->Height(), 2);
    auto b = ChargerGraphiqueRessource(TBitmap::Class, "PATIENCE2");
    EXPECT_EQ(b->Width(), 38);
    EXPECT_EQ(JeuxDeCouleurs[0].Couleurs[3], 0xB3B3B3u);
    EXPECT_EQ(JeuxDeCouleurs[19].Nom, "Banquise");
}

TEST(Graphiques, PuceTitre) {
    TForm fiche;
    auto* t = new TQzPuceTitre(&fiche);
    t->SetBounds(0, 0, 300, 10);
    t->SetCaption("Titre");
    // Disposer does more than return the rectangles: it also sets the control's height, so it has
    // to run before Height is read.
    auto d = t->Disposer();
    TCanvas m;
    m.Font.Assign(t->Font());
    const int h = m.TextHeight("W");
    // The text's height plus 3 replaces the 10 given to SetBounds.
    EXPECT_EQ(t->Height(), h + 3);
    // With no picture the image part is reduced to the 6 pixels of spacing, and the caption starts
    // right after it.
    EXPECT_EQ(d.image.Width(), 6);
    EXPECT_EQ(d.texte.Left, 6);
    // The line fills the room left by the caption, from 2 pixels after it to the right edge.
    EXPECT_EQ(d.trait.Left, d.texte.Right + 2);
    EXPECT_EQ(d.trait.Right, 300);
    EXPECT_EQ(d.trait.Bottom, t->Height() - 3);
    QImage puce(16, 16, QImage::Format_ARGB32);
    puce.fill(Qt::darkBlue);
    t->SetPicture(puce);
    // Called for its effect on the height alone, which now follows the taller of the text and the
    // 16-pixel picture.
    t->Disposer();
    EXPECT_EQ(t->Height(), std::max(h, 16) + 3);
    t->SetCaption(std::string(200, 'W'));
    // The caption passes the right edge, so the line would start beyond its end. The rectangle is
    // returned with a negative width, not cut to zero, and code that draws it must expect that.
    EXPECT_LT(t->Disposer().trait.Width(), 0);
    t->SetCaption("Section du formulaire");
    fiche.SetBounds(0, 0, 300, 30);
    fiche.SetColor(clWhite);
    fiche.Show();
    test::SauverImage(&fiche, "puce-titre");
}

} // namespace
} // namespace tvl
