// The web colour picker: the colour of every cell by the grid's formula, a point beyond the grid
// brought back inside it, and the window as a user drives it with the mouse: pointing shows a colour
// without choosing it, cancelling keeps the caller's colour, a click chooses and the next opening
// shows the colour chosen.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <set>
#include <string>

#include "Artefacts.h"
#include "controls/Ecran.h"
#include "tables/web/ConversionsWeb.h"
#include "web/SelectionCouleurWeb.h"

using namespace tvl;

namespace {

struct CaseCouleurWeb {
    int x, y;  // a point of the grid, in pixels
    const char* texte;
};

// The point's centre of cell (c, r).
QPoint CentreCaseCouleurWeb(int c, int r) { return {c * kCoteCaseCouleurWeb + 10, r * kCoteCaseCouleurWeb + 10}; }

void SurvolerCouleurWeb(QWidget* w, QPoint p) {
    // a move without a button pressed, as the pointer passing over the grid
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class SelectionCouleurWeb : public ::testing::Test {
protected:
    void TearDown() override { FinaliserSelectionCouleurWeb(); }
};

TEST_F(SelectionCouleurWeb, CouleursDesCasesEtPointsHorsDeLaGrille) {
    const CaseCouleurWeb cas[] = {
        {10, 10, "#000000"},    // cell (0, 0)
        {350, 230, "#FFFFFF"},  // cell (17, 11)
        {110, 10, "#0000FF"},   // cell (5, 0)
        {10, 50, "#003300"},    // cell (0, 2)
        {30, 10, "#000033"},    // cell (1, 0): blue steps first
        {130, 10, "#330000"},   // cell (6, 0): then red
        {19, 19, "#000000"},    // the last pixel of cell (0, 0)
        {20, 20, "#990033"},    // the first of cell (1, 1): n = 19, red 3 steps, blue 1
        {-30, -1, "#000000"},   // above and left: the first cell
        {359, 239, "#FFFFFF"},  // the last pixel
        {360, 240, "#FFFFFF"},  // one beyond: still the last cell
        {5000, 10, "#6600FF"},  // far right: cell (17, 0)
        {10, 9999, "#99FF00"},  // far below: cell (0, 11), n = 198
    };
    for (const auto& c : cas)
        EXPECT_EQ(web::CouleurEnTexte(CouleurPointWeb(c.x, c.y)), c.texte) << "(" << c.x << ", " << c.y << ")";
}

TEST_F(SelectionCouleurWeb, LesDeuxCentSeizeCouleursSontLesCouleursSures) {
    std::set<vcl::TColor> vues;
    for (int r = 0; r < kLignesCouleurWeb; ++r)
        for (int c = 0; c < kColonnesCouleurWeb; ++c) {
            const vcl::TColor couleur = CouleurCaseWeb(c, r);
            for (int octet = 0; octet < 3; ++octet) EXPECT_EQ(((couleur >> (8 * octet)) & 0xFF) % 51, 0u) << c << "," << r;
            // green rises one step every two rows
            EXPECT_EQ((couleur >> 8) & 0xFF, vcl::TColor(r / 2 * 51)) << c << "," << r;
            vues.insert(couleur);
        }
    EXPECT_EQ(vues.size(), 216u);
    EXPECT_EQ(CouleurCaseWeb(-1, 0), CouleurCaseWeb(0, 0));
    EXPECT_EQ(CouleurCaseWeb(18, 12), CouleurCaseWeb(17, 11));
}

TEST_F(SelectionCouleurWeb, SurvolerAnnulerPuisChoisirALaSouris) {
    PreparerCouleurWeb();
    ASSERT_NE(FicheSelectionCouleurWeb, nullptr);
    TFicheSelectionCouleurWeb* premiere = FicheSelectionCouleurWeb;
    PreparerCouleurWeb();
    EXPECT_EQ(FicheSelectionCouleurWeb, premiere) << "made once";
    EXPECT_FALSE(FicheSelectionCouleurWeb->isVisible());

    // pointing at (5, 0) shows blue; Annuler leaves the caller's colour as it was
    vcl::TColor couleur = 0x123456;
    std::string apercu, texteSurvol;
    vcl::TColor visualisee = 0;
    {
        test::Repondeur<TFicheSelectionCouleurWeb> r([&](TFicheSelectionCouleurWeb* f) {
            apercu = f->PanelAffichageValeurHexa->Caption();
            SurvolerCouleurWeb(f->ImageGrilleCouleur, CentreCaseCouleurWeb(5, 0));
            texteSurvol = f->PanelAffichageValeurHexa->Caption();
            visualisee = f->PanelVisualisationCouleur->Color();
            f->grab().save(essai::DossierArtefacts() + "/selection-couleur-web-survol-sans-connexion.png");
            QTest::mouseClick(f->VyxSpeedButton1, Qt::LeftButton);
        });
        EXPECT_FALSE(ChoisirCouleurWeb(couleur));
    }
    EXPECT_EQ(apercu, "#000000") << "black before any choice";
    EXPECT_EQ(texteSurvol, "#0000FF");
    EXPECT_EQ(visualisee, 0xFF0000u) << "blue in the high byte";
    EXPECT_EQ(couleur, 0x123456u);
    EXPECT_EQ(FicheSelectionCouleurWeb->CouleurChoisie, vcl::clBlack) << "pointing chose nothing";

    // a click on (0, 2) chooses dark green
    {
        test::Repondeur<TFicheSelectionCouleurWeb> r([&](TFicheSelectionCouleurWeb* f) {
            QTest::mouseClick(f->ImageGrilleCouleur, Qt::LeftButton, {}, CentreCaseCouleurWeb(0, 2));
        });
        EXPECT_TRUE(ChoisirCouleurWeb(couleur));
    }
    EXPECT_EQ(web::CouleurEnTexte(couleur), "#003300");

    // the next opening shows it; cancelling then keeps it
    {
        test::Repondeur<TFicheSelectionCouleurWeb> r([&](TFicheSelectionCouleurWeb* f) {
            apercu = f->PanelAffichageValeurHexa->Caption();
            visualisee = f->PanelVisualisationCouleur->Color();
            QTest::mouseClick(f->VyxSpeedButton1, Qt::LeftButton);
        });
        vcl::TColor autre = 0xABCDEF;
        EXPECT_FALSE(ChoisirCouleurWeb(autre));
        EXPECT_EQ(autre, 0xABCDEFu);
    }
    EXPECT_EQ(apercu, "#003300");
    EXPECT_EQ(visualisee, 0x003300u);
    EXPECT_EQ(FicheSelectionCouleurWeb->CouleurChoisie, 0x003300u);

    // Escape after pointing elsewhere cancels as the button does
    {
        test::Repondeur<TFicheSelectionCouleurWeb> r([&](TFicheSelectionCouleurWeb* f) {
            SurvolerCouleurWeb(f->ImageGrilleCouleur, CentreCaseCouleurWeb(17, 11));
            QTest::keyClick(f, Qt::Key_Escape);
        });
        vcl::TColor autre = 0xABCDEF;
        EXPECT_FALSE(ChoisirCouleurWeb(autre));
        EXPECT_EQ(autre, 0xABCDEFu);
    }
    EXPECT_EQ(FicheSelectionCouleurWeb->CouleurChoisie, 0x003300u);
}

}  // namespace
