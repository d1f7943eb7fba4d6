// The grid-list engine: the owner's row walk while painting, geometry, selection, keys, type-ahead,
// entries and drags.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "controls/VclGrille.h"
#include "controls/VclListe.h"

namespace tvl {
namespace {

using namespace vcl;

// A list whose owner records what the list asks of it.
struct Proprietaire {
    // One string per event, in call order, so comparing the whole vector catches missing, extra
    // and misplaced calls alike.
    std::vector<std::string> journal;
    // The callbacks capture this, so after Brancher the owner must neither be copied elsewhere nor
    // moved, and the list must not be repainted once the owner is gone.
    void Brancher(TVyxCustomList& l) {
        l.SurSauverPointeurs = [this](TObject*) { journal.push_back("sauver"); };
        l.SurRestaurerPointeurs = [this](TObject*) { journal.push_back("restaurer"); };
        l.SurAccederAuPremier = [this](TObject*, TListCoord c) {
            journal.push_back("premier " + std::to_string(c.X) + "," + std::to_string(c.Y));
            return true;
        };
        l.SurAvancer = [this](TObject*, TListCoord c) {
            journal.push_back("avancer " + std::to_string(c.X) + "," + std::to_string(c.Y));
            return true;
        };
    }
};

// No frame and no bars: the client area is the widget, rows are 25 pixels apart (24 + line).
std::unique_ptr<TVyxDrawList> Liste(int colonnes, int donnees, int largeur = 300, int hauteur = 100) {
    // The list ends up with donnees + 1 rows: row 0 is the title and data rows count from 1. At
    // the default height of 100, the title takes 25 pixels and rows 1 to 3 fill the other 75
    // exactly.
    auto l = std::make_unique<TVyxDrawList>();
    l->SetBorderStyle(TBorderStyle::bsNone);
    l->SetScrollBars(TScrollStyle::ssNone);
    l->SetColCount(colonnes);
    l->DefinirNombreLignes(donnees, 0, 0);
    l->SetBounds(0, 0, largeur, hauteur);
    l->show();
    // Delivers the show and first paint events now, before a test connects its callbacks;
    // otherwise that painting could end up in the journal.
    QApplication::processEvents();
    return l;
}

// repaint() paints before it returns, so the journal can be read straight afterwards. update()
// would only queue the painting.
void Peindre(TVyxCustomList& l) { l.Client()->repaint(); }

// Selection indexes run from 1 to the count, both included. Index 0 is not an entry and reads as
// 0. The rows come out in ascending order, whatever order they were selected in.
std::vector<int> SelectionGrille(const TVyxCustomList& l) {
    std::vector<int> v;
    for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i) v.push_back(l.LigneSelectionnee(i));
    return v;
}

// ---- Owner events while painting --------------------------------------------------------------

TEST(GrilleDessin, UnePeintureAnnonceLesLignesVisiblesParBande) {
    auto l = Liste(3, 10);  // rows 1..3 visible below the title row
    Proprietaire p;
    p.Brancher(*l);
    Peindre(*l);
    // Each vertical band makes its own walk over the same rows: the fixed column from cell 0,1,
    // then the body from cell 1,1. The coordinate names the band's first column, so column 2 never
    // appears, and title row 0 is not announced.
    const std::vector<std::string> attendu = {"sauver",     "premier 0,1", "avancer 0,2", "avancer 0,3", "restaurer",
                                              "sauver",     "premier 1,1", "avancer 1,2", "avancer 1,3", "restaurer"};
    EXPECT_EQ(p.journal, attendu);
}

TEST(GrilleDessin, BandesVidesEtDefilement) {
    struct Cas {
        const char* nom;
        // With four columns, the bands start at column 0, at column fixedCols and, if rightFixed
        // is 1, at column 3. With no fixed column the first two both start at 0, hence the same
        // walk twice. With no data rows not even the save and restore calls are expected.
        int fixedCols, rightFixed, donnees, haut;
        std::vector<std::string> attendu;
    };
    const std::vector<Cas> cas = {
        // A fixed band of zero width still walks its rows.
        {"sans colonne fixe", 0, 0, 10, 0,
         {"sauver", "premier 0,1", "avancer 0,2", "avancer 0,3", "restaurer", "sauver", "premier 0,1", "avancer 0,2",
          "avancer 0,3", "restaurer"}},
        // Three walks with a right-fixed column.
        {"colonne fixe a droite", 1, 1, 10, 0,
         {"sauver", "premier 0,1", "avancer 0,2", "avancer 0,3", "restaurer", "sauver", "premier 1,1", "avancer 1,2",
          "avancer 1,3", "restaurer", "sauver", "premier 3,1", "avancer 3,2", "avancer 3,3", "restaurer"}},
        {"aucune ligne de donnees", 1, 0, 0, 0, {}},
        // Scrolled: the walk starts at the top row; the last partly visible row is announced too.
        {"defile", 1, 0, 10, 5,
         {"sauver", "premier 0,5", "avancer 0,6", "avancer 0,7", "restaurer", "sauver", "premier 1,5", "avancer 1,6",
          "avancer 1,7", "restaurer"}},
    };
    for (const Cas& c : cas) {
        auto l = Liste(4, c.donnees);
        l->SetFixedCols(c.fixedCols);
        l->SetRightFixedCols(c.rightFixed);
        // A haut of 0 leaves the list unscrolled. Scrolling comes before the owner is connected,
        // so the journal holds the explicit repaint alone.
        if (c.haut) l->EcrirePremiereLigneVisible(c.haut);
        Proprietaire p;
        p.Brancher(*l);
        Peindre(*l);
        EXPECT_EQ(p.journal, c.attendu) << c.nom;
    }
}

TEST(GrilleDessin, UneLignePartiellementVisibleEstAnnoncee) {
    // 90 pixels less 25 for the title leave 65; rows 1 and 2 use 50 of them, which leaves 15 for
    // row 3.
    auto l = Liste(2, 10, 200, 90);  // the third data row shows 15 of its 24 pixels
    Proprietaire p;
    p.Brancher(*l);
    Peindre(*l);
    EXPECT_EQ(std::count(p.journal.begin(), p.journal.end(), "avancer 1,3"), 1);
    // The partly visible row counts here: two full rows and the cut one make 3.
    EXPECT_EQ(l->VisibleRowCount(), 3);
}

TEST(GrilleDessin, LesCellulesSontDessineesApresLAnnonceDeLeurLigne) {
    auto l = Liste(2, 10);
    std::vector<std::string> journal;
    Proprietaire p;
    p.Brancher(*l);
    // No row has this number, so a data cell drawn before any announcement counts as a fault.
    int ligneCourante = -1;
    // Replaces the two walk callbacks that Brancher has just set; the owner's save and restore
    // callbacks stay connected.
    l->SurAccederAuPremier = [&](TObject*, TListCoord c) { ligneCourante = c.Y; return true; };
    l->SurAvancer = [&](TObject*, TListCoord c) { ligneCourante = c.Y; return true; };
    int fautes = 0, donnees = 0, selectionnees = 0;
    l->SelectionnerLigne(2);
    l->OnDrawCell = [&](TObject*, int, int row, TRect&, TListVyxDrawState etat) {
        // The title row is painted without an announcement, so it has to be left out of the check.
        if (row >= 1) {
            ++donnees;
            if (row != ligneCourante) ++fautes;
            if (etat & gdSelected) ++selectionnees;
        }
    };
    Peindre(*l);
    EXPECT_EQ(fautes, 0);
    EXPECT_EQ(donnees, 6);        // 3 rows × 2 columns
    EXPECT_EQ(selectionnees, 2);  // row 2 in both columns
}

TEST(GrilleDessin, SansSelectionAucuneLigneNEstDessineeSelectionnee) {
    auto l = Liste(2, 5);
    l->SetVyxOptions(AvecMultiSelec | SansSelection);
    // SansSelection wins over AvecMultiSelec: the setter drops the latter, and the getter returns
    // what was kept, not what was passed.
    EXPECT_EQ(l->VyxOptions(), SansSelection);
    l->SelectionnerLigne(1);
    bool vu = false;
    // Accumulates over all cells, so a single one drawn as selected is enough to fail the test.
    l->OnDrawCell = [&](TObject*, int, int, TRect&, TListVyxDrawState e) { vu |= (e & gdSelected) != 0; };
    Peindre(*l);
    EXPECT_FALSE(vu);
}

// The space a line keeps is painted even when that line is off: a picture left in it beforehand (here
// magenta) must not show between the rows nor after the last column.
TEST(GrilleDessin, LEspaceDUneLigneAbsenteALaCouleurDeLaListe) {
    // clWindow is a system colour index, not an RGB value; it has to be resolved before it can be
    // compared with a pixel.
    const TColor fond = ColorToRGB(clWindow), trait = clSilver, magenta = clFuchsia;
    // Three columns of 64 pixels and a line each: fixed column 0..63 | 64, body 65..128 | 129, 130..193 | 194;
    // rows of 24: title 0..23 | 24, data 25..48 | 49, 50..73 | 74.
    struct Point {
        int x, y;
        TColor attendu;
    };
    struct Cas {
        const char* nom;
        TListOptions options;
        std::vector<Point> points;
    };
    // The lines of the fixed part stay on in all three cases and only those of the body vary.
    // Point (64, 30) checks that the fixed line is still black while the body has none.
    const TListOptions fixes = goFixedVertLine | goFixedHorzLine;
    const std::vector<Cas> cas = {
        {"sans trait dans le corps", fixes,
         {{100, 49, fond}, {100, 74, fond}, {129, 30, fond}, {129, 49, fond}, {194, 60, fond}, {64, 30, clBlack}}},
        {"traits horizontaux seuls", static_cast<TListOptions>(fixes | goHorzLine),
         {{100, 49, trait}, {129, 49, trait}, {129, 30, fond}, {194, 60, fond}, {194, 74, trait}}},
        {"traits verticaux seuls", static_cast<TListOptions>(fixes | goVertLine),
         {{129, 30, trait}, {129, 49, trait}, {100, 49, fond}, {160, 74, fond}, {194, 60, trait}}},
    };
    for (const Cas& c : cas) {
        auto l = Liste(3, 10);
        l->SetOptions(c.options);
        // RGB32 has no transparency, so a pixel the list does not paint keeps the exact magenta of
        // the fill.
        QImage image(l->Client()->size(), QImage::Format_RGB32);
        image.fill(QColor(255, 0, 255));
        // Empty flags replace the defaults, which would have Qt draw the widget's background first
        // and cover the magenta, hiding any gap the list leaves.
        l->Client()->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // The picture's number is the case's index, found by pointer difference. The loop variable
        // must therefore stay a reference into cas; with a copy the subtraction would be
        // meaningless.
        image.save(essai::DossierArtefacts() + "/grille-espaces-" + QString::number(&c - cas.data()) + ".png");
        for (const Point& pt : c.points) {
            const TColor vu = FromQColor(image.pixelColor(pt.x, pt.y));
            // Checked apart from the expected colour so that a failure tells an unpainted pixel
            // from one painted in the wrong colour.
            EXPECT_NE(vu, magenta) << c.nom << " (" << pt.x << "," << pt.y << ")";
            EXPECT_EQ(vu, pt.attendu) << c.nom << " (" << pt.x << "," << pt.y << ")";
        }
    }
}

TEST(GrilleDessin, UnMillionDeLignesNeCoutentQueLesLignesVisibles) {
    // 41 slots of 25 pixels: the title and 40 data rows, with none cut.
    auto l = Liste(3, 1000000, 300, 25 * 41);
    Proprietaire p;
    p.Brancher(*l);
    l->EcrirePremiereLigneVisible(500000);
    Peindre(*l);
    // Per band, one "premier", 39 "avancer", one "sauver" and one "restaurer" make 42 entries, so
    // 84 for the two bands. Walking rows outside the view would raise the count.
    EXPECT_EQ(p.journal.size(), 2u * (40 + 2));
    // Entry 0 is the "sauver" that opens the band, so the first row announced is entry 1.
    EXPECT_EQ(p.journal[1], "premier 0,500000");
}

// ---- Geometry and properties -----------------------------------------------------------------

TEST(GrilleGeometrie, ProprietesEtErreurs) {
    auto l = Liste(5, 5);
    EXPECT_THROW(l->SetFixedCols(-1), EInvalidListOperation);
    // Fixed columns must stay below the column count, so 5 out of 5 is refused. Rows follow a
    // looser rule: with 5 data rows and the title, 6 fixed rows pass and 7 do not.
    EXPECT_THROW(l->SetFixedCols(5), EInvalidListOperation);
    EXPECT_THROW(l->SetFixedRows(7), EInvalidListOperation);
    EXPECT_THROW(l->EcrireLargeurCol(5, 10), EInvalidListOperation);
    EXPECT_THROW(l->EcrireHauteurLigne(-1, 10), EInvalidListOperation);
    try {
        l->SetFixedCols(-1);
    } catch (const EInvalidListOperation& e) {
        EXPECT_STREQ(e.what(), "Indice de grille hors limites");
    }
    l->SetFixedRows(6);  // equal to RowCount is accepted
    EXPECT_EQ(l->FixedRows(), 6);
    // A count below 1 is raised to 1 rather than refused. The fixed columns then have to shrink to
    // 0 to stay below the column count.
    l->SetColCount(-3);
    EXPECT_EQ(l->ColCount(), 1);
    EXPECT_EQ(l->FixedCols(), 0);
}

TEST(GrilleGeometrie, LargeurMinimaleEtLargeurParDefaut) {
    auto l = Liste(3, 2);
    // A width under the minimum is raised to it without an error: 2 becomes 5.
    l->EcrireLargeurCol(1, 2);
    EXPECT_EQ(l->LireLargeurCol(1), 5);
    // Raising the minimum above the present widths lifts the default width and every existing
    // column, including column 1, which had been set on its own.
    l->SetDefaultMinColWidth(80);
    EXPECT_EQ(l->DefaultColWidth(), 80);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(l->LireLargeurCol(c), 80);
    l->SetDefaultColWidth(90);
    EXPECT_EQ(l->LireLargeurCol(1), 90);
}

TEST(GrilleGeometrie, CelluleDuPoint) {
    auto l = Liste(3, 10);
    // With row 4 at the top, rows 4, 5 and 6 start at y = 25, 50 and 75.
    l->EcrirePremiereLigneVisible(4);
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    EXPECT_EQ(i.LimiteFixeX, 65);
    EXPECT_EQ(i.LimiteFixeY, 25);
    struct Cas { int x, y; TListCoord attendu; };
    // A line's pixel belongs to the cell before it: (64, 24) is still the title cell, and (65, 25)
    // is the first body cell. For (140, 60), x lies in column 2 (130 to 194) and y in row 5 (50 to
    // 74). A point past the last column or outside the client area gives {-1, -1} for both
    // coordinates, never half a cell.
    const Cas cas[] = {{10, 10, {0, 0}}, {64, 24, {0, 0}}, {65, 25, {1, 4}}, {140, 60, {2, 5}},
                       {200, 60, {-1, -1}}, {-1, 10, {-1, -1}}, {10, 99, {0, 6}}, {10, 100, {-1, -1}}};
    for (const Cas& c : cas) EXPECT_EQ(l->CalculerCelluleDuPoint(c.x, c.y, i), c.attendu) << c.x << "," << c.y;
}

TEST(GrilleGeometrie, DefinirNombreLignesEtMontrerSelection) {
    auto l = Liste(2, 50);
    l->SelectionnerLigne(30);
    // With 0 as third argument, the top row is worked out from the selection: three rows fit, so
    // 28, 29 and 30 are shown.
    l->DefinirNombreLignes(50, 2, 0);
    EXPECT_EQ(l->TopRow(), 28);  // row 30 is the last fully visible one
    l->DefinirNombreLignes(0, 2, 0);
    EXPECT_EQ(l->RowCount(), 1);
    // TopRow stays at 1 even when there is no data row, so it can name a row that does not exist.
    // Check RowCount before using it as an index.
    EXPECT_EQ(l->TopRow(), 1);
    l->ViderSelection();
    // With nothing selected, the third argument gives the top row directly.
    l->DefinirNombreLignes(50, 2, 10);
    EXPECT_EQ(l->TopRow(), 10);
    // Index 0 and an index past the end both give 0, which cannot be mistaken for a data row since
    // those start at 1.
    EXPECT_EQ(l->LigneSelectionnee(0), 0);
    EXPECT_EQ(l->LigneSelectionnee(1), 0);
}

TEST(GrilleGeometrie, BarreVerticaleEtRoulette) {
    auto l = Liste(2, 1000);
    l->SetScrollBars(TScrollStyle::ssVertical);
    QApplication::processEvents();
    l->EcrirePremiereLigneVisible(1000);  // pulled back to the largest top row
    // Read from the list rather than written as a number, since it depends on how many rows fit in
    // the view.
    const int max = l->TopRow();
    EXPECT_LT(max, 1000);
    // The bar runs to 32767 whatever the number of rows, so its value is a proportion and not a
    // row number.
    EXPECT_EQ(l->verticalScrollBar()->value(), 32767);
    // A negative step scrolls down, which has no effect at the end. A step of 120 then moves up by
    // one row.
    l->Roulette(-120);
    EXPECT_EQ(l->TopRow(), max);
    l->Roulette(120);
    EXPECT_EQ(l->TopRow(), max - 1);
    // Thumb in the middle: first + p × (largest − first) / 32767.
    l->verticalScrollBar()->setSliderPosition(16384);
    // With a largest top row of 998, for instance, 16384 × 997 / 32767 gives 498 in whole numbers,
    // so row 499. The product must come before the division, or the result would be 0.
    EXPECT_EQ(l->TopRow(), 1 + 16384 * (max - 1) / 32767);
}

// ---- Selection by the mouse ------------------------------------------------------------------

TEST(GrilleSelection, Clics) {
    struct Cas {
        const char* nom;
        TVyxOptions options;
        // Selected beforehand through SelectionnerLigne. In the shift cases, a click on row 3 with
        // {4, 6} fills the range up to 6, so row 5, not selected before, joins in. With no
        // selection there is no end to extend from, and nothing changes.
        std::vector<int> avant;
        int ligne;
        TShiftState touches;
        std::vector<int> apres;
        int selections;  // selection events: one when the click changes the selection, none otherwise
    };
    const std::vector<Cas> cas = {
        {"clic simple", AvecMultiSelec, {2, 4}, 3, 0, {3}, 1},
        {"maj apres la derniere", AvecMultiSelec, {2}, 5, ssShift, {2, 3, 4, 5}, 1},
        {"maj avant la derniere", AvecMultiSelec, {4, 6}, 3, ssShift, {3, 4, 5, 6}, 1},
        {"maj sur une ligne choisie", AvecMultiSelec, {2, 4}, 4, ssShift, {2, 4}, 0},
        {"maj sans selection", AvecMultiSelec, {}, 3, ssShift, {}, 0},
        {"ctrl ajoute", AvecMultiSelec, {2}, 4, ssCtrl, {2, 4}, 1},
        {"ctrl retire", AvecMultiSelec, {2, 4}, 4, ssCtrl, {2}, 1},
        {"bascule sans multi, ligne libre", AvecToggle, {3}, 4, 0, {4}, 1},
        {"bascule sans multi, ligne choisie", AvecToggle, {3}, 3, 0, {}, 1},
        {"sans selection", SansSelection, {}, 3, 0, {}, 0},
        {"ctrl alt sans deplacement", AvecMultiSelec, {2}, 3, ssCtrl | ssAlt, {2}, 0},
    };
    for (const Cas& c : cas) {
        auto l = Liste(3, 10, 300, 200);
        l->SetVyxOptions(c.options);
        for (int r : c.avant) l->SelectionnerLigne(r);
        int selections = 0;
        // Connected after the rows of avant are selected, so that the count covers the click
        // alone.
        l->SurSelection = [&](TObject*) { ++selections; };
        // The list is unscrolled, so row n starts at y = 25 × n, and 10 pixels further down is
        // well inside it. 200 pixels show rows 1 to 7, which covers every row clicked.
        l->MouseDown(TMouseButton::mbLeft, c.touches, 100, 25 * c.ligne + 10);
        l->MouseUp(TMouseButton::mbLeft, c.touches, 100, 25 * c.ligne + 10);
        EXPECT_EQ(SelectionGrille(*l), c.apres) << c.nom;
        EXPECT_EQ(l->EtatSaisie, 0) << c.nom;
        EXPECT_EQ(selections, c.selections) << c.nom;
    }
}

TEST(GrilleSelection, ClicReelEtRequeteRefusee) {
    auto l = Liste(3, 10, 300, 200);
    l->SurRequeteSelection = [](TObject*, TListCoord c) { return c.Y != 2; };
    int clics = 0;
    l->OnClick = [&](TObject*) { ++clics; };
    // Goes through Qt's events on the client widget, unlike the direct MouseDown calls of the
    // other tests, so it also covers the path from the widget to the list and the OnClick event.
    QTest::mouseClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 25 * 3 + 10));
    EXPECT_EQ(SelectionGrille(*l), std::vector<int>{3});
    EXPECT_EQ(clics, 1);
    QTest::mouseClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 25 * 2 + 10));
    // A refused row leaves the former selection in place; the click does not clear it first.
    EXPECT_EQ(SelectionGrille(*l), std::vector<int>{3});
}

// ---- Keys and type-ahead ---------------------------------------------------------------------

TEST(GrilleClavier, Navigation) {
    // 20 data rows, 3 fully visible (100 pixels: title + 3 rows).
    struct Pas {
        uint16_t touche;
        TShiftState etat;
        std::vector<int> selection;
        int haut;
    };
    // The steps form one sequence on a single list: each starts from the selection and top row the
    // step before left, so they cannot be reordered or removed alone. Page up, for instance, goes
    // from 20 to 17 because three rows fit in the view.
    const std::vector<Pas> pas = {
        {VK_DOWN, 0, {1}, 1},        // empty selection: the reference row itself
        {VK_DOWN, 0, {2}, 1},
        {VK_DOWN, 0, {3}, 1},
        {VK_DOWN, 0, {4}, 4},        // below the view: becomes the top row
        {VK_END, 0, {20}, 18},       // capped so that the view stays full
        {VK_NEXT, 0, {20}, 18},
        {VK_PRIOR, 0, {17}, 17},
        {VK_HOME, 0, {1}, 1},
        {VK_UP, 0, {1}, 1},
        {VK_DOWN, ssCtrl, {1}, 2},   // scroll only
        {VK_UP, ssCtrl, {1}, 1},
    };
    auto l = Liste(3, 20);
    for (const Pas& p : pas) {
        uint16_t t = p.touche;
        l->KeyDown(t, p.etat);
        EXPECT_EQ(SelectionGrille(*l), p.selection) << p.touche;
        EXPECT_EQ(l->TopRow(), p.haut) << p.touche;
    }
}

// The Delete key removes as the drag out of the list does: only a list whose options take removals,
// editable; the first selected row is asked, once.
TEST(GrilleClavier, SuppressionParLaToucheSuppr) {
    const struct {
        TVyxOptions options;
        bool editable;
        bool supprime;
    } cas[] = {
        {AvecSuppression, true, true},
        {AvecSuppression | AvecMultiSelec | AvecModification, true, true},
        {AvecModification, true, false},
        {AvecMultiSelec, true, false},
        {AvecSuppression, false, false},
    };
    for (const auto& c : cas) {
        // Gives each case its own number in failure messages: the lowest bit is editable, the
        // others are the options.
        SCOPED_TRACE(int(c.options) * 2 + c.editable);
        auto l = Liste(3, 10);
        l->SetVyxOptions(c.options);
        l->Editable = c.editable;
        int suppressions = 0;
        std::vector<int> testees;
        l->SurSuppression = [&](TObject*) { ++suppressions; };
        l->SurRequeteSuppression = [&](TObject*, TListCoord cellule) { testees.push_back(cellule.Y); return true; };
        uint16_t t = VK_DELETE;
        l->KeyDown(t, 0);
        EXPECT_EQ(suppressions, 0) << "nothing selected";
        // Selected in descending order on purpose. With multiple selection, being asked about row
        // 2 shows that "first" means the lowest row and not the one selected first.
        l->SelectionnerLigne(5);
        l->SelectionnerLigne(2);
        // Set again so that the second press does not depend on what the first KeyDown left in the
        // variable.
        t = VK_DELETE;
        l->KeyDown(t, 0);
        EXPECT_EQ(suppressions, c.supprime ? 1 : 0);
        // In the multiple selection case two rows are selected, yet one question and one removal
        // event are expected for the whole key press. Where removal is not allowed, the question
        // is not asked either.
        EXPECT_EQ(testees, c.supprime ? std::vector<int>{2} : std::vector<int>{});
    }
}

TEST(GrilleClavier, RechercheAuClavier) {
    // Static so that the clock lambda can read it without a capture, and so that it still exists
    // if the clock is called after the test's locals are gone.
    static int64_t maintenant = 0;
    HorlogeListes = [] { return maintenant; };
    auto l = Liste(3, 30);
    std::vector<std::string> recus;
    l->SurParseur = [&](TObject*, const std::string& s) {
        recus.push_back(s);
        // The parser turns the typed prefix into a row, or -1 for no match, which leaves the
        // selection where it is.
        return s == "Du" ? 12 : s == "r" ? 25 : -1;
    };
    struct Frappe { char c; int64_t t; };
    // After 300 ms the "u" extends the prefix to "Du"; after 1100 ms the "r" starts a new one
    // instead of giving "Dur". Character 8 is backspace: it removes the last letter, and the
    // parser is called even with an empty prefix.
    for (Frappe f : {Frappe{'D', 5000}, Frappe{'u', 5300}, Frappe{'r', 6400}, Frappe{8, 6500}, Frappe{8, 6600}}) {
        maintenant = f.t;
        char c = f.c;
        l->KeyPress(c);
    }
    EXPECT_EQ(recus, (std::vector<std::string>{"D", "Du", "r", "", ""}));
    // "Du" had selected row 12, then "r" row 25. The two empty prefixes return -1 and do not undo
    // that.
    EXPECT_EQ(SelectionGrille(*l), std::vector<int>{25});
    EXPECT_EQ(l->TopRow(), 25);
    // The clock is shared by all lists, so real time has to be put back or later tests would run
    // with a frozen one.
    HorlogeListes = [] { return int64_t(QDateTime::currentMSecsSinceEpoch()); };
}

TEST(GrilleClavier, SansParseurLaFrappeNeDeplaceRien) {
    auto l = Liste(3, 30);
    char c = 'a';
    l->KeyPress(c);
    EXPECT_EQ(l->NombreLignesSelectionnees(), 0);
    // Without a parser the letter is not kept either, so it cannot turn up later at the head of a
    // prefix.
    EXPECT_TRUE(l->PrefixeTape().empty());
}

// ---- Drags -----------------------------------------------------------------------------------

TEST(GrilleGlisser, SuppressionParGlisserHorsDeLaListe) {
    for (bool dehors : {false, true}) {
        auto l = Liste(3, 10, 300, 200);
        l->SetVyxOptions(AvecMultiSelec | AvecSuppression);
        int suppressions = 0;
        l->SurSuppression = [&](TObject*) { ++suppressions; };
        l->MouseDown(TMouseButton::mbLeft, 0, 100, 60);
        // The press alone sets the state, before any movement; the ghost appears once the drag has
        // really started.
        EXPECT_EQ(l->EtatSaisie, esSuppression);
        l->MouseMove(ssLeft, 110, 70);  // more than 5 pixels: the drag starts
        EXPECT_TRUE(l->FantomeAffiche());
        // The list is 200 pixels high, so 260 is below it and 120 still inside. The release point
        // decides whether the removal event fires, while the ghost and the state are cleared in
        // both cases.
        const int y = dehors ? 260 : 120;
        l->MouseMove(ssLeft, 100, y);
        l->MouseUp(TMouseButton::mbLeft, 0, 100, y);
        EXPECT_EQ(suppressions, dehors ? 1 : 0);
        EXPECT_FALSE(l->FantomeAffiche());
        EXPECT_EQ(l->EtatSaisie, 0);
    }
}

TEST(GrilleGlisser, DeplacementEtRelacheAvantLeDepart) {
    auto l = Liste(3, 10, 300, 200);
    // With both kinds of drag allowed, the keys held at the press choose: Ctrl and Alt together
    // start a move, a plain press a removal.
    l->SetVyxOptions(AvecMultiSelec | AvecDeplacement | AvecSuppression);
    int x = -1, y = -1, suppressions = 0;
    l->SurDeplacement = [&](TObject*, TMouseButton, TShiftState, int px, int py) { x = px; y = py; };
    l->SurSuppression = [&](TObject*) { ++suppressions; };
    l->MouseDown(TMouseButton::mbLeft, ssCtrl | ssAlt, 100, 60);
    EXPECT_EQ(l->EtatSaisie, esDeplacement);
    // The press that starts a move does not select the row under the mouse.
    EXPECT_EQ(l->NombreLignesSelectionnees(), 0);
    l->MouseMove(ssLeft, 100, 120);
    // Released 10 pixels below the last move, so that y = 130 shows the event carries the release
    // point and not the last move's.
    l->MouseUp(TMouseButton::mbLeft, 0, 100, 130);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 130);
    // Released before the drag started: nothing.
    l->MouseDown(TMouseButton::mbLeft, 0, 100, 60);
    l->MouseUp(TMouseButton::mbLeft, 0, 100, 60);
    // The count runs over the whole test, so it also shows that the move did not trigger a
    // removal.
    EXPECT_EQ(suppressions, 0);
}

} // namespace
} // namespace tvl
