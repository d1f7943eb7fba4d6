// The labelled cell grid and its title frames: layout, walk of the cells, separators, scrolling,
// selection through the titles, hit rectangles of the labels and the escape event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Ecran.h"
#include "controls/GrilleLibellee.h"
#include "controls/Ressources.h"

namespace tvl {
namespace {

using namespace vcl;

int Barre() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

std::vector<std::string> Titres(const std::string& prefixe, int n) {
    std::vector<std::string> t;
    for (int i = 1; i <= n; ++i) t.push_back(prefixe + std::to_string(i));
    return t;
}

struct Grille : ::testing::Test {
    std::unique_ptr<TCustomGrille> g;
    void SetUp() override {
        g = std::make_unique<TCustomGrille>();
        g->SetBounds(0, 0, 400, 300);
    }
    TColor PixelCellules(const QImage& img, int x, int y) {
        const QPoint p = g->PanelCellules()->mapTo(g.get(), QPoint(x, y));
        return FromQColor(img.pixelColor(p));
    }
};

TEST_F(Grille, DispositionParDefaut) {
    // 6 columns fit, 20 rows do not: only the vertical bar shows.
    const int W = 400 - 30 - 2 - 4 - Barre(), H = 300 - 30 - 2 - 4;
    EXPECT_EQ(g->ColWidth(), W / 6);
    EXPECT_EQ(g->RowHeight(), H / 6);
    EXPECT_FALSE(g->EstBarreDefilementVisible(true));
    EXPECT_TRUE(g->EstBarreDefilementVisible(false));
    auto* zone = g->LireZoneDefilement();
    EXPECT_EQ(zone->BoundsRect(), Bounds(31, 31, g->ColWidth() * 6 + 2 + Barre(), g->RowHeight() * 6 + 2));
    EXPECT_EQ(g->PanelCellules()->Width(), 6 * g->ColWidth() + 2);
    EXPECT_EQ(g->PanelCellules()->Height(), 20 * g->RowHeight() + 2);
    EXPECT_EQ(g->LireIncrementDefilement(false), g->RowHeight());
    // The column frame takes the corner; the row frame lies below it.
    EXPECT_EQ(g->CadreColonnes()->BoundsRect(), Bounds(1, 1, 398, 30));
    EXPECT_EQ(g->CadreLignes()->BoundsRect(), Bounds(1, 31, 30, 268));
    g->SetCadrePrioritaire(TDirectionCadre::ssVertical);
    EXPECT_EQ(g->CadreLignes()->BoundsRect(), Bounds(1, 1, 30, 298));
    EXPECT_EQ(g->CadreColonnes()->BoundsRect(), Bounds(31, 1, 368, 30));
}

TEST_F(Grille, CelluleDuPointEtRectangle) {
    g->SetColCount(4);
    g->SetRowCount(3);
    const int cw = g->ColWidth(), rh = g->RowHeight();
    EXPECT_EQ(g->CelluleDuPoint(cw + 1, 2 * rh + 1), (TCoordonneeGrille{1, 2}));
    EXPECT_EQ(g->CelluleDuPoint(-10, 100 * rh), (TCoordonneeGrille{0, 2}));
    EXPECT_EQ(g->CelluleDuPoint(100 * cw, -1), (TCoordonneeGrille{3, 0}));
    // Exactly one column wide, two pixels more than a row high.
    EXPECT_EQ(g->RectangleCellule({2, 1}), Rect(2 * cw + 1, rh + 1, 3 * cw + 1, 2 * rh + 3));
}

TEST_F(Grille, ZeroColonneEtRetour) {
    g->SetVisibleCol(2);
    g->SetColCount(8);
    g->AllerACellule(5, 0);
    ASSERT_GT(g->LirePositionDefilement(true), 0);
    g->SetColCount(0);
    EXPECT_EQ(g->PanelCellules()->Width(), 2);
    EXPECT_TRUE(g->LireZoneDefilement()->Visible());
    g->SetColCount(4);
    EXPECT_EQ(g->PanelCellules()->Width(), 4 * g->ColWidth() + 2);
    EXPECT_EQ(g->LirePremiereCelluleVisible(), (TCoordonneeGrille{0, 0}));
    EXPECT_TRUE(g->LireZoneDefilement()->Visible());
    // Negative counts are ignored.
    g->SetColCount(-3);
    EXPECT_EQ(g->ColCount(), 4);
}

TEST_F(Grille, LargeurMinimale) {
    const int W = 400 - 30 - 2 - 4 - Barre();
    struct Cas {
        int min;
        int visibles;
    };
    for (const Cas& c : {Cas{0, 6}, Cas{40, 6}, Cas{100, W / 100}, Cas{W / 2 + 1, 1}}) {
        SCOPED_TRACE(c.min);
        g->SetMinColWidth(c.min);
        EXPECT_EQ(g->VisibleColEffectif(), c.visibles);
        EXPECT_TRUE(g->LireZoneDefilement()->Visible());
        EXPECT_GE(g->ColWidth(), c.min);
        EXPECT_EQ(g->EstBarreDefilementVisible(true), c.visibles < 6);
    }
    // Wider than the room: no cell at all.
    g->SetMinColWidth(W + 1);
    EXPECT_EQ(g->VisibleColEffectif(), 0);
    EXPECT_FALSE(g->LireZoneDefilement()->Visible());
    g->SetMinColWidth(0);
    EXPECT_TRUE(g->LireZoneDefilement()->Visible());
    EXPECT_EQ(g->VisibleColEffectif(), 6);
}

TEST_F(Grille, DefilementEtCelluleVisible) {
    g->SetColCount(20);
    std::vector<std::pair<TGrilleCoord, TGrilleCoord>> deplacements;
    g->OnTopLeftMoved = [&](TObject*, TGrilleCoord a, TGrilleCoord n) { deplacements.push_back({a, n}); };
    const int cw = g->ColWidth(), rh = g->RowHeight();
    // A new row in the same column scrolls vertically only.
    g->AllerACellule(0, 7);
    EXPECT_EQ(g->LirePositionDefilement(true), 0);
    EXPECT_EQ(g->LirePositionDefilement(false), 7 * rh);
    ASSERT_EQ(deplacements.size(), 1u);
    EXPECT_EQ(deplacements[0].first, (TGrilleCoord{0, 0}));
    EXPECT_EQ(deplacements[0].second, (TGrilleCoord{0, 7}));
    // The cell panel moves with the bars, and the titles with it.
    EXPECT_EQ(g->PanelCellules()->Top(), -7 * rh);
    EXPECT_EQ(g->CadreLignes()->Bande()->Top(), -7 * rh);
    // Past the right edge: the column becomes the last visible one; before the first: the first.
    g->RendreCelluleVisible({10, -1});
    EXPECT_EQ(g->LirePositionDefilement(true), (10 - 6 + 1) * cw);
    EXPECT_EQ(g->LirePositionDefilement(false), 7 * rh);
    EXPECT_EQ(g->CadreColonnes()->Bande()->Left(), -5 * cw);
    g->RendreCelluleVisible({2, 3});
    EXPECT_EQ(g->LirePositionDefilement(true), 2 * cw);
    EXPECT_EQ(g->LirePositionDefilement(false), 3 * rh);
    // Inside the visible block nothing moves.
    g->RendreCelluleVisible({4, 5});
    EXPECT_EQ(g->LirePremiereCelluleVisible(), (TCoordonneeGrille{2, 3}));
}

TEST_F(Grille, DefilementParIncrements) {
    g->SetColCount(20);
    g->ScrollingOption = TScrollingOption::so_Increments;
    QScrollBar* h = g->LireZoneDefilement()->Barre(true);
    const int cw = g->ColWidth();
    // Less than one cell from the current position: no move.
    h->setSliderPosition(cw - 3);
    EXPECT_EQ(h->value(), 0);
    h->setSliderPosition(2 * cw + 7);
    EXPECT_EQ(h->value(), 2 * cw);
    h->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(h->value(), 2 * cw);
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(h->value(), 3 * cw);
    g->ScrollingOption = TScrollingOption::so_Continu;
    h->setSliderPosition(2 * cw + 7);
    EXPECT_EQ(h->value(), 2 * cw + 7);
}

TEST_F(Grille, ParcoursDesCellules) {
    g->SetColCount(2);
    g->SetRowCount(2);
    g->SetVisibleCol(2);
    g->SetVisibleRow(2);
    std::vector<std::string> journal;
    auto texte = [](const char* n, TCoordonneeGrille c) {
        return std::string(n) + std::to_string(c.X) + std::to_string(c.Y);
    };
    g->SurSauverPointeursLigne = [&](TObject*) { journal.push_back("SL"); };
    g->SurSauverPointeursColonne = [&](TObject*) { journal.push_back("SC"); };
    g->SurRestaurerPointeursLigne = [&](TObject*) { journal.push_back("RL"); };
    g->SurRestaurerPointeursColonne = [&](TObject*) { journal.push_back("RC"); };
    g->SurAccederAuPremierLigne = [&](TObject*, TCoordonneeGrille c) { journal.push_back(texte("PL", c)); };
    g->SurAccederAuPremierColonne = [&](TObject*, TCoordonneeGrille c) { journal.push_back(texte("PC", c)); };
    g->SurAvancerLigne = [&](TObject*, TCoordonneeGrille c) { journal.push_back(texte("AL", c)); };
    g->SurAvancerColonne = [&](TObject*, TCoordonneeGrille c) { journal.push_back(texte("AC", c)); };
    std::vector<TRect> rects;
    g->OnDrawCell = [&](TObject* sender, int col, int row, const TRect& r) {
        EXPECT_EQ(sender, g->PanelCellules());
        journal.push_back("D" + std::to_string(col) + std::to_string(row));
        rects.push_back(r);
    };
    struct Cas {
        TPrioriteAffichage ordre;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        {TPrioriteAffichage::paLignes,
         {"SL", "PL00", "SC", "PC00", "D00", "AC10", "D10", "AL01", "AC01", "D01", "AC11", "D11", "RL", "RC"}},
        {TPrioriteAffichage::paColonnes,
         {"SC", "PC00", "SL", "PL00", "D00", "AL01", "D01", "AC10", "AL10", "D10", "AL11", "D11", "RL", "RC"}},
    };
    for (const Cas& c : cas) {
        journal.clear();
        rects.clear();
        g->PrioriteAffichage = c.ordre;
        (void)g->grab();
        EXPECT_EQ(journal, c.attendu);
    }
    // The rectangle of a cell is the one RectangleCellule gives, less its two extra pixels of height.
    TRect attendu = g->RectangleCellule({1, 1});
    attendu.Bottom -= 2;
    EXPECT_EQ(rects.back(), attendu);
}

TEST_F(Grille, SeparateursParDefaut) {
    g->SetRowCount(12);
    g->SetVisibleRow(12);
    g->SetCellulesParLigne(4);
    g->LinesColor = clRed;
    g->Cell3D = false;
    g->SetGrilleColor(clWhite);
    const QImage img = g->grab().toImage();
    const int cw = g->ColWidth(), rh = g->RowHeight();
    const int centre = cw + 1 + cw / 2, bord = cw + 3;
    struct Cas {
        int rang;
        TColor auCentre, pres;
    };
    // Full every 4 rows, half at row 2 of each group, third (black, a quarter long) elsewhere.
    for (const Cas& c : {Cas{4, clRed, clRed}, Cas{8, clRed, clRed}, Cas{2, clRed, clWhite}, Cas{6, clRed, clWhite},
                         Cas{1, clBlack, clWhite}, Cas{3, clBlack, clWhite}}) {
        SCOPED_TRACE(c.rang);
        EXPECT_EQ(PixelCellules(img, centre, c.rang * rh), c.auCentre);
        EXPECT_EQ(PixelCellules(img, bord, c.rang * rh), c.pres);
    }
    // The owner may choose the style of each line.
    g->SurRequeteSeparateurGrille = [](TObject*, TDirectionCadre d, TCoordonneeGrille) {
        return d == TDirectionCadre::ssHorizontal ? TSeparateurGrille::ssPlein : TSeparateurGrille::ssTiers;
    };
    const QImage img2 = g->grab().toImage();
    EXPECT_EQ(PixelCellules(img2, bord, 1 * rh), clRed);
    test::SauverImage(g.get(), "grille-separateurs");
}

TEST_F(Grille, SelectionParLesTitres) {
    g->show();
    g->SetGrilleOption(TGrilleOption::go_ColSelection);
    std::vector<TCoordonneeGrille> colonnes;
    g->SurColSelectionChange = [&](TObject*, TCoordonneeGrille c) { colonnes.push_back(c); };
    TShapeLibelles* titresColonnes = g->CadreColonnes()->Bande();
    TShapeLibelles* titresLignes = g->CadreLignes()->Bande();
    const int cw = g->ColWidth(), rh = g->RowHeight();
    QTest::mouseClick(titresColonnes, Qt::LeftButton, {}, QPoint(2 * cw + 5, 5));
    EXPECT_EQ(g->ColonneSelectionnee(), 3);
    // A row title does not select a row under column selection.
    QTest::mouseClick(titresLignes, Qt::LeftButton, {}, QPoint(5, rh + 5));
    EXPECT_EQ(g->LigneSelectionnee(), 0);
    // Only the left button alone selects.
    QTest::mouseClick(titresColonnes, Qt::LeftButton, Qt::ShiftModifier, QPoint(4 * cw + 5, 5));
    EXPECT_EQ(g->ColonneSelectionnee(), 3);
    ASSERT_EQ(colonnes.size(), 1u);
    EXPECT_EQ(colonnes[0], (TCoordonneeGrille{2, -1}));
    // A press on a cell selects its row and column under full selection.
    g->SetGrilleOption(TGrilleOption::go_Selection);
    std::vector<TCoordonneeGrille> appuis;
    g->SurGrilleMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int, TCoordonneeGrille c) { appuis.push_back(c); };
    QTest::mouseClick(g->PanelCellules(), Qt::LeftButton, {}, QPoint(cw + 5, 2 * rh + 5));
    EXPECT_EQ(g->LigneSelectionnee(), 3);
    EXPECT_EQ(g->ColonneSelectionnee(), 2);
    EXPECT_EQ(appuis, (std::vector<TCoordonneeGrille>{{1, 2}}));
    EXPECT_FALSE(g->EnGlissement());
    // Options without row or column selection clear them.
    g->SetGrilleOption(TGrilleOption::go_ColSelection);
    EXPECT_EQ(g->LigneSelectionnee(), 0);
    EXPECT_EQ(g->ColonneSelectionnee(), 2);
    g->SetGrilleOption(TGrilleOption::go_NoSelection);
    EXPECT_EQ(g->ColonneSelectionnee(), 0);
}

TEST_F(Grille, TitresEnBarre) {
    g->SetColCount(12);
    g->SetVisibleCol(12);
    g->SetTitreColonnes(Titres("h", 13));
    g->SetHorzCadreAdjust(TCadreAdjust::caBarre);
    std::vector<int> dessines;
    std::vector<TRect> rects;
    g->OnDrawLabelTitreColonne = [&](TObject*, TRect& r, int i, bool, bool& dessine) {
        dessines.push_back(i);
        rects.push_back(r);
        dessine = true;
    };
    (void)g->grab();
    ASSERT_EQ(dessines.size(), 13u);
    EXPECT_EQ(dessines.back(), 13);
    // The first label is centred on the left edge of the first column.
    TShapeLibelles* bande = g->CadreColonnes()->Bande();
    const QPoint milieu = bande->mapTo(g.get(), QPoint((rects[0].Left + rects[0].Right) / 2, 0));
    const QPoint bordCellule = g->PanelCellules()->mapTo(g.get(), QPoint(g->RectangleCellule({0, 0}).Left, 0));
    EXPECT_LE(std::abs(milieu.x() - bordCellule.x()), 2);
}

TEST_F(Grille, RectanglesDesLibelles) {
    g->SetColCount(5);
    g->SetTitreColonnes({"A", "", "C"});
    TCadreLibelles* cadre = g->CadreColonnes();
    TShapeLibelles* bande = cadre->Bande();
    // Without a double-click event no label is recorded and the cursor never changes.
    (void)g->grab();
    EXPECT_EQ(cadre->LibelleDuPoint({5, 15}), -1);
    bande->MouseMove(0, 5, 15);
    EXPECT_EQ(bande->Cursor(), crDefault);
    std::vector<int> doubles;
    g->SurTitreColonneDblClickOnLibelle = [&](TObject*, const TRect&, TInfosLibelle* infos, bool& invalider) {
        doubles.push_back(infos->Index);
        invalider = true;
    };
    (void)g->grab();
    // A short list leaves the later labels empty; an empty title is not recorded.
    EXPECT_FALSE(cadre->RectLibelle(0).Empty());
    EXPECT_TRUE(cadre->RectLibelle(1).Empty());
    EXPECT_FALSE(cadre->RectLibelle(2).Empty());
    EXPECT_TRUE(cadre->RectLibelle(3).Empty());
    const TRect r = cadre->RectLibelle(2);
    const TPoint dedans{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    EXPECT_EQ(cadre->LibelleDuPoint(dedans), 2);
    bande->MouseMove(0, dedans.X, dedans.Y);
    EXPECT_EQ(bande->Cursor(), crDoubleClic);
    bande->MouseMove(0, dedans.X, 0);
    EXPECT_EQ(bande->Cursor(), crDefault);
    bande->MouseDown(TMouseButton::mbLeft, ssLeft | ssDouble, dedans.X, dedans.Y);
    EXPECT_EQ(doubles, std::vector<int>{2});
    // New titles forget the recorded labels.
    g->SetTitreColonnes({"X"});
    EXPECT_EQ(cadre->LibelleDuPoint(dedans), -1);
}

TEST_F(Grille, LibellePersonnaliseSansCadre) {
    g->SetGrilleOption(TGrilleOption::go_ColSelection);
    g->SelectionnerColonne(2);
    g->SetTitreColonnes(Titres("c", 6));
    g->OnDrawLabelTitreColonne = [](TObject* bande, TRect& r, int, bool, bool& dessine) {
        TCanvas& c = dynamic_cast<TControlState*>(bande)->Canvas();
        c.Brush.Color = clWhite;
        c.FillRect(r);
        dessine = true;
    };
    TShapeLibelles* bande = g->CadreColonnes()->Bande();
    const QImage img = g->grab().toImage();
    const int cw = g->ColWidth();
    // Label 2 runs from cw + 1 to 2 cw; its edge stays the owner's white.
    const int bas = bande->Top() + bande->Height() - 4 - 1;
    const QPoint p = bande->mapTo(g.get(), QPoint(cw + 1, bas));
    EXPECT_EQ(FromQColor(img.pixelColor(p)), clWhite);
}

TEST_F(Grille, Echappement) {
    g->show();
    std::vector<TEscapeOption> echappements;
    int clics = 0;
    g->SurEscape = [&](TObject*, TEscapeOption o) { echappements.push_back(o); };
    g->OnClick = [&](TObject*) { ++clics; };
    QTest::keyClick(g.get(), Qt::Key_Escape);
    EXPECT_TRUE(echappements.empty());
    g->EscapeOptions = es_Clavier | es_ClickAilleurs;
    g->SetFocus();
    QTest::keyClick(g.get(), Qt::Key_Escape);
    // A click on the cells is no click elsewhere; one on a title frame is.
    QTest::mouseClick(g->PanelCellules(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(g->CadreColonnes()->Bande(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(echappements, (std::vector<TEscapeOption>{es_Clavier, es_ClickAilleurs}));
    EXPECT_EQ(clics, 2);
}

TEST(GrilleImage, Apparence) {
    TCustomGrille g;
    g.SetBounds(0, 0, 460, 260);
    g.SetColCount(10);
    g.SetRowCount(12);
    g.SetVisibleCol(7);
    g.SetVisibleRow(8);
    g.SetCellulesParLigne(4);
    g.SetCellulesParColonne(5);
    g.SetEpaisseurTitreLignes(50);
    g.SetTitreColonnes({"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim", "L2", "M2", "M3"});
    g.SetTitreLignes({"08h00", "08h30", "09h00", "09h30", "10h00", "10h30", "11h00", "11h30", "12h00"});
    g.SetGrilleOption(TGrilleOption::go_Selection);
    g.SelectionnerColonne(3);
    g.SelectionnerLigne(2);
    g.SetGrilleColor(0xE0E0E0);
    g.OnDrawCell = [](TObject* sender, int col, int row, const TRect& r) {
        if ((col + row) % 5 != 0) return;
        TCanvas& c = dynamic_cast<TControlState*>(sender)->Canvas();
        TRect b = r;
        b.Inflate(-2, -2);
        c.Brush.Color = 0x80C0FF;
        c.FillRect(b);
    };
    test::SauverImage(&g, "grille-libellee");
    // The owner's drawing lands in the cells it chose, inside their rectangles, and only there.
    const QImage img = g.grab().toImage();
    auto centre = [&](int col, int row) {
        const TRect r = g.RectangleCellule({col, row});
        return img.pixelColor(g.PanelCellules()->mapTo(&g, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)));
    };
    const QColor dessin = ToQColor(0x80C0FF);
    EXPECT_EQ(centre(0, 0), dessin);
    EXPECT_EQ(centre(3, 2), dessin);
    EXPECT_NE(centre(1, 0), dessin);
    EXPECT_NE(centre(2, 2), dessin);
    // The column titles stand above the cells, the row titles to their left.
    const QRect cellules(g.PanelCellules()->mapTo(&g, QPoint(0, 0)), g.PanelCellules()->size());
    const QRect colonnes(g.CadreColonnes()->mapTo(&g, QPoint(0, 0)), g.CadreColonnes()->size());
    const QRect lignes(g.CadreLignes()->mapTo(&g, QPoint(0, 0)), g.CadreLignes()->size());
    EXPECT_LE(colonnes.bottom(), cellules.top());
    EXPECT_LE(lignes.right(), cellules.left());
    EXPECT_EQ(lignes.width(), 50);
}

TEST(GrilleImage, TitresEnBarreEtInclines) {
    TCustomGrille g;
    g.SetBounds(0, 0, 420, 240);
    g.SetColCount(8);
    g.SetRowCount(4);
    g.SetVisibleCol(8);
    g.SetVisibleRow(4);
    g.SetEpaisseurTitreLignes(24);
    g.SetHorzCadreAdjust(TCadreAdjust::caBarre);
    g.SetTitreColonnes({"8h", "9h", "10h", "11h", "12h", "13h", "14h", "15h", "16h"});
    g.SetVertCadreOrientation(90);
    g.SetTitreLignesTransparent(true);
    g.SetTitreLignes({"Lundi", "Mardi", "Jeudi", "Vendredi"});
    g.SeparateurTitreLigne = true;
    test::SauverImage(&g, "grille-titres-inclines");
    // Turned a quarter, each row title is taller than wide within its 24-pixel band.
    const QImage img = g.grab().toImage();
    const QRect lignes(g.CadreLignes()->mapTo(&g, QPoint(0, 0)), g.CadreLignes()->size());
    EXPECT_EQ(lignes.width(), 24);
    const QRect bande(lignes.left(), lignes.top(), lignes.width(), g.RowHeight());
    const QRect texte = test::BoiteEncre(img, bande.adjusted(2, 2, -2, -2), img.pixelColor(bande.left() + 2, bande.top() + 2));
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_GT(texte.height(), texte.width());
}

} // namespace
} // namespace tvl
