// The panel of tab-shaped command buttons: its width, hovering and clicking, disabled tabs and panel,
// and which changes repaint it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "Ecran.h"
#include "controls/BoutonsGeneraux.h"

namespace tvl {
namespace {

using namespace vcl;

// Counts the repaints asked for.
class BoutonsCompteurs : public TBoutonsGeneraux {
public:
    int repeints = 0;
    void Repeindre() override {
        ++repeints;
        TBoutonsGeneraux::Repeindre();
    }
};

struct Boutons : ::testing::Test {
    std::unique_ptr<BoutonsCompteurs> p;
    std::vector<std::string> journal;
    void SetUp() override {
        p = std::make_unique<BoutonsCompteurs>();
        p->SetBounds(0, 0, 600, 40);
        p->Position().SetBoutonsEcart(4);
        p->Position().SetBoutonsTop(10);
        p->Position().SetRemplissageHaut(6);
        p->Position().SetRemplissageBas(4);
        const char* textes[] = {"Ressources", "Services", "Notes"};
        for (int i = 1; i <= 3; ++i) {
            p->Bouton(i).SetTexte(textes[i - 1]);
            p->Bouton(i).SetVisible(true);
            p->Bouton(i).SetEnabled(true);
            p->Bouton(i).SetCouleur(i == 1 ? 0x0080FF : 0x00A000);
            p->Bouton(i).RefTag = 100 + i;
        }
        p->OnSourisAppuye = [this](TObject*) { journal.push_back("appui"); };
        p->OnSourisClick = [this](TObject*) { journal.push_back("clic " + std::to_string(p->Tag)); };
        p->show();
        (void)p->grab();
        // Qt drops a move to where the pointer already is, and the panel of the test before left it
        // over one of this panel's tabs: each test starts with the pointer above the tabs.
        QTest::mouseMove(p.get(), QPoint(1, 1));
    }
    QPoint Milieu(int i) {
        const TRect r = p->RectBouton(i);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    TColor Pixel(const QImage& img, int i) {
        const TRect r = p->RectBouton(i);
        return FromQColor(img.pixelColor(r.Right - 2, r.Bottom - 1));
    }
};

TEST_F(Boutons, LargeurEtRectangles) {
    const TCanvas& c = p->Canvas();
    int attendu = 4 + 1;
    for (int i = 1; i <= 3; ++i) attendu += 4 + c.TextWidth(p->Bouton(i).Texte()) + c.TextHeight(p->Bouton(i).Texte());
    EXPECT_EQ(p->Width(), attendu);
    // Each tab starts a gap after the previous one, at BoutonsTop.
    const TRect r1 = p->RectBouton(1), r2 = p->RectBouton(2);
    EXPECT_EQ(r1.Left, 4);
    EXPECT_EQ(r1.Top, 10);
    EXPECT_EQ(r2.Left, r1.Right + 4);
    // With no visible tab the panel keeps only the gap and one pixel.
    for (int i = 1; i <= 3; ++i) p->Bouton(i).SetVisible(false);
    (void)p->grab();
    EXPECT_EQ(p->Width(), 5);
}

TEST_F(Boutons, SurvolEtClic) {
    QTest::mouseMove(p.get(), Milieu(2));
    EXPECT_EQ(p->BoutonSelection(), 2);
    QTest::mouseClick(p.get(), Qt::LeftButton, {}, Milieu(2));
    EXPECT_EQ(p->BoutonActif(), 2);
    EXPECT_EQ(p->Tag, 102);
    EXPECT_EQ(journal, (std::vector<std::string>{"appui", "clic 102"}));
    // Off every tab: nothing is hovered, a click does nothing.
    QTest::mouseMove(p.get(), QPoint(Milieu(3).x(), 1));
    EXPECT_EQ(p->BoutonSelection(), 0);
    QTest::mouseClick(p.get(), Qt::LeftButton, {}, QPoint(Milieu(3).x(), 1));
    EXPECT_EQ(p->BoutonActif(), 2);
    EXPECT_EQ(p->Tag, 102);
    EXPECT_EQ(journal.size(), 2u);
    // Without OnSourisClick a click changes neither the active tab nor the Tag.
    p->OnSourisClick = nullptr;
    QTest::mouseMove(p.get(), Milieu(1));
    QTest::mouseClick(p.get(), Qt::LeftButton, {}, Milieu(1));
    EXPECT_EQ(p->BoutonActif(), 2);
    EXPECT_EQ(p->Tag, 102);
    // Leaving the panel ends the hover.
    QEvent depart(QEvent::Leave);
    QApplication::sendEvent(p.get(), &depart);
    EXPECT_EQ(p->BoutonSelection(), 0);
}

TEST_F(Boutons, BoutonInactif) {
    p->Bouton(3).SetEnabled(false);
    p->SetBoutonActif(1);
    (void)p->grab();
    QTest::mouseMove(p.get(), Milieu(3));
    EXPECT_EQ(p->BoutonSelection(), 0);
    QTest::mouseClick(p.get(), Qt::LeftButton, {}, Milieu(3));
    EXPECT_EQ(p->BoutonActif(), 1);
    EXPECT_TRUE(journal.empty());
    const QImage img = p->grab().toImage();
    EXPECT_EQ(Pixel(img, 3), 0xA4A4A4u);
    EXPECT_EQ(Pixel(img, 1), 0x0080FFu);
    EXPECT_EQ(Pixel(img, 2), 0xA4A4A4u);
    // The hovered tab turns grey.
    QTest::mouseMove(p.get(), Milieu(2));
    EXPECT_EQ(Pixel(p->grab().toImage(), 2), clGray);
    test::SauverImage(p.get(), "boutons-generaux");
}

TEST_F(Boutons, PanneauInactif) {
    p->SetBoutonActif(1);
    p->SetEnabled(false);
    (void)p->grab();
    const QImage img = p->grab().toImage();
    // The band between the fillers is the button face, with no sunken frame; the active tab keeps its colour.
    EXPECT_EQ(FromQColor(img.pixelColor(p->Width() - 2, 8)), ColorToRGB(clBtnFace));
    EXPECT_EQ(FromQColor(img.pixelColor(0, 8)), ColorToRGB(clBtnFace));
    EXPECT_EQ(Pixel(img, 1), 0x0080FFu);
    p->SetEnabled(true);
    (void)p->grab();
    const QImage actif = p->grab().toImage();
    EXPECT_EQ(FromQColor(actif.pixelColor(p->Width() - 2, 8)), 0x996600u);
    EXPECT_EQ(FromQColor(actif.pixelColor(0, 8)), clBlack);
}

TEST_F(Boutons, Repeints) {
    struct Cas {
        const char* quoi;
        std::function<void()> changer;
        int repeints;
    };
    const Cas cas[] = {
        {"RefTag", [&] { p->Bouton(1).RefTag = 7; }, 0},
        {"meme texte", [&] { p->Bouton(1).SetTexte("Ressources"); }, 0},
        {"autre texte", [&] { p->Bouton(1).SetTexte("Eleves"); }, 1},
        {"meme couleur", [&] { p->Bouton(1).SetCouleur(0x0080FF); }, 0},
        {"meme ecart", [&] { p->Position().SetBoutonsEcart(4); }, 1},
        {"meme bouton actif", [&] { p->SetBoutonActif(p->BoutonActif()); }, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        p->repeints = 0;
        c.changer();
        EXPECT_EQ(p->repeints, c.repeints);
    }
}

} // namespace
} // namespace tvl
