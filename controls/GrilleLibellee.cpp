/*
 * Lays out, scrolls and paints a grid of equal cells with column and row titles, and routes its
 * mouse events. Creer builds the parts: an inner panel holding a scroll box and two title frames,
 * and a cell panel inside the scroll box's view. Dimensionner derives the cell size from the space
 * left and sizes those parts. The cell panel spans the whole grid and is moved to negative offsets
 * to scroll; bar changes reach it through DefilementChange, and its own SetBounds then realigns
 * the titles. The cell panel sends painting and mouse input back to the grid, which raises the
 * events.
 */
#include "controls/GrilleLibellee.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

#include "controls/VclDessin.h"

namespace tvl {

using namespace vcl;

namespace {

// The inner panel paints nothing of its own: the grid's bevels show through it.
class TInterieurGrille : public TVyxPanel {
public:
    explicit TInterieurGrille(QWidget* parent) : TVyxPanel(parent) {}
    void Paint() override {}
};

int LargeurBarreSysteme() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// Ranks count within groups of parGroupe. With 4 per group, ranks 0, 4 and 8 give ssPlein, 2 and 6
// give ssDemi, and 1 and 3 give ssTiers. A group size of zero or less makes every separator
// ssPlein, which also avoids a modulo by zero.
TSeparateurGrille SeparateurParDefaut(int rang, int parGroupe) {
    if (parGroupe <= 0 || rang % parGroupe == 0) return TSeparateurGrille::ssPlein;
    if (rang % parGroupe == parGroupe / 2) return TSeparateurGrille::ssDemi;
    return TSeparateurGrille::ssTiers;
}

// Counts w as its own descendant, so a click on the ancestor itself also gives true. A null w
// gives false.
bool EstDescendant(QWidget* w, QWidget* ancetre) {
    for (; w; w = w->parentWidget())
        if (w == ancetre) return true;
    return false;
}

} // namespace

// ---- Cell panel -------------------------------------------------------------------------------

TGrille::TGrille(TCustomGrille* grille, QWidget* parent) : TVyxPanel(parent), grille_(grille) {
    SetBevelOuter(TBevelCut::bvNone);
    SetDisabledColor(clNone);
    // Tracking delivers moves while no button is held, so SurGrilleMouseMove also fires on plain
    // hovering.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
}

void TGrille::Paint() {
    TVyxPanel::Paint();
    TCanvas& c = Canvas();
    // The clip limits which cells get drawn. QPainter returns an empty rectangle when no clip is
    // set, and in that case the whole panel is painted.
    const QRect zone = c.Painter() ? c.Painter()->clipBoundingRect().toAlignedRect() : rect();
    grille_->PeindreCellules(c, zone.isEmpty() ? rect() : zone);
}

void TGrille::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    TVyxPanel::MouseDown(b, s, x, y);
    grille_->SourisEnfoncee(b, s, x, y);
}
void TGrille::MouseMove(TShiftState s, int x, int y) {
    TVyxPanel::MouseMove(s, x, y);
    grille_->SourisDeplacee(s, x, y);
}
void TGrille::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    TVyxPanel::MouseUp(b, s, x, y);
    grille_->SourisRelachee(b, s, x, y);
}
void TGrille::MouseEnter() {
    TVyxPanel::MouseEnter();
    if (grille_->SurGrilleEnter) grille_->SurGrilleEnter(grille_);
}
void TGrille::MouseLeave() {
    TVyxPanel::MouseLeave();
    if (grille_->SurGrilleLeave) grille_->SurGrilleLeave(grille_);
}
void TGrille::Click() {
    TVyxPanel::Click();
    grille_->ClicGrille(this);
}

void TGrille::SetBounds(int l, int t, int w, int h) {
    // Must be compared before the base call changes the position. A resize without a move leaves
    // the titles alone, as Dimensionner lays them out itself afterwards. The frames are created
    // after the cell panel, hence the null checks below.
    const bool deplace = l != Left() || t != Top();
    TVyxPanel::SetBounds(l, t, w, h);
    if (!deplace) return;
    // The titles follow the cells.
    if (grille_->CadreColonnes()) grille_->CadreColonnes()->Disposer();
    if (grille_->CadreLignes()) grille_->CadreLignes()->Disposer();
}

// ---- Scroll box -------------------------------------------------------------------------------

TGrilleScrollBox::TGrilleScrollBox(TCustomGrille* grille, QWidget* parent) : TCustomControl(parent), grille_(grille) {
    // Every part of the grid handles its own mouse: a click is reported once, by the part clicked.
    setAttribute(Qt::WA_NoMousePropagation);
    // The view clips the much larger cell panel placed in it, which is what makes moving that
    // panel look like scrolling. A click on the bare view counts as a click on the scroll box.
    vue_ = new TControl(this);
    vue_->setAttribute(Qt::WA_NoMousePropagation);
    vue_->OnClick = [this](TObject*) { Click(); };
    h_ = new QScrollBar(Qt::Horizontal, this);
    v_ = new QScrollBar(Qt::Vertical, this);
    h_->hide();
    v_->hide();
}

void TGrilleScrollBox::SetBounds(int l, int t, int w, int h) {
    TCustomControl::SetBounds(l, t, w, h);
    Disposer();
}

void TGrilleScrollBox::Disposer() {
    // isHidden tells whether a bar was explicitly hidden, even while the window itself is not yet
    // shown, so the layout is right before the first display. With a bar 16 wide, no horizontal
    // bar and a box of 320 by 200, the view is 304 by 200, and cells 1002 high give a vertical
    // range of 0 to 802.
    const int lv = v_->isHidden() ? 0 : grille_->LireLargeurBarre(false);
    const int hh = h_->isHidden() ? 0 : grille_->LireHauteurBarre(true);
    const int w = std::max(0, Width() - lv), h = std::max(0, Height() - hh);
    vue_->SetBounds(0, 0, w, h);
    h_->setGeometry(0, h, w, hh);
    v_->setGeometry(w, 0, lv, h);
    // The scroll box is created before the cell panel, so there may be no cells to place yet.
    if (TGrille* c = grille_->PanelCellules()) {
        h_->setRange(0, std::max(0, c->Width() - w));
        h_->setPageStep(std::max(1, w));
        v_->setRange(0, std::max(0, c->Height() - h));
        v_->setPageStep(std::max(1, h));
        // Without a bar the cells start at the origin again.
        if (h_->isHidden()) h_->setValue(0);
        if (v_->isHidden()) v_->setValue(0);
        // Done after setRange, which clamps each value, so a grid that shrinks while scrolled
        // cannot leave the panel beyond its last cell.
        c->SetBounds(-h_->value(), -v_->value(), c->Width(), c->Height());
    }
}

void TGrilleScrollBox::Paint() {
    Canvas().Brush.Color = grille_->Color();
    Canvas().FillRect(ClientRect());
}

void TGrilleScrollBox::Click() {
    TCustomControl::Click();
    grille_->ClicGrille(this);
}

// ---- Grid -------------------------------------------------------------------------------------

TCustomGrille::TCustomGrille(QWidget* parent) : TCustomGrille(parent, true) {}

TCustomGrille::TCustomGrille(QWidget* parent, bool creer) : TVyxCustomPanel(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // With creer false none of the parts exist. Creer must then run before the setters that reach
    // the cells or the titles directly.
    if (creer) Creer();
}

// The order matters: the cell panel is a child of the scroll box's view, and both title frames are
// children of the inner panel. Dimensionner does nothing until cadreLignes_, the last part
// created, exists, so a resize during construction lays nothing out.
void TCustomGrille::Creer() {
    AcquerirCurseurs();
    interieur_ = new TInterieurGrille(this);
    interieur_->setAttribute(Qt::WA_NoMousePropagation);
    interieur_->SetBevelOuter(TBevelCut::bvNone);
    interieur_->SetDisabledColor(clNone);
    interieur_->SetColor(Color());
    // The layout runs before the hook, so an OnPreResize handler already reads the new cell sizes.
    interieur_->OnPreResize = [this](TObject*) {
        Dimensionner();
        AvantRedimensionnementGrille();
    };
    interieur_->OnPostResize = [this](TObject*) { ApresRedimensionnementGrille(); };
    interieur_->OnClick = [this](TObject*) { ClicGrille(interieur_); };
    zone_ = CreerZoneDefilement();
    InitialiserZoneDefilement();
    cellules_ = new TGrille(this, zone_->Vue());
    cadreColonnes_ = new TCadreLibelles(this, interieur_, 1);
    cadreLignes_ = new TCadreLibelles(this, interieur_, 2);
    interieur_->SetAlign(TAlign::alClient);
    Dimensionner();
}

TCustomGrille::~TCustomGrille() {
    // The inner panel exists only if Creer ran, and only then were the cursors acquired.
    if (interieur_) RelacherCurseurs();
}

TGrilleScrollBox* TCustomGrille::CreerZoneDefilement() { return new TGrilleScrollBox(this, interieur_); }

void TCustomGrille::InitialiserZoneDefilement() {
    for (QScrollBar* barre : {zone_->Barre(true), zone_->Barre(false)}) {
        // Thumb moves snap to whole cells when asked, a move of less than one cell being no move; lines and
        // pages scroll as usual and the jumps to either end are ignored.
        QObject::connect(barre, &QAbstractSlider::actionTriggered, barre, [this, barre](int action) {
            // Qt emits actionTriggered once the slider position has moved but before the value
            // follows, so setting the position here decides the value that results.
            if (ScrollingOption != TScrollingOption::so_Increments) return;
            if (action == QAbstractSlider::SliderToMinimum || action == QAbstractSlider::SliderToMaximum) {
                // Putting the position back on the current value cancels the jump.
                barre->setSliderPosition(barre->value());
                return;
            }
            if (action != QAbstractSlider::SliderMove) return;
            const int inc = std::max(1, barre->singleStep());
            // With a step of 20 and a value of 40, a thumb at 55 has moved 15 and goes back to 40,
            // while a thumb at 67 snaps down to 60.
            const int pos = barre->sliderPosition();
            if (std::abs(pos - barre->value()) < inc) barre->setSliderPosition(barre->value());
            else barre->setSliderPosition(pos / inc * inc);
        });
        QObject::connect(barre, &QAbstractSlider::valueChanged, barre,
                         [this](int) { Guard([&] { DefilementChange(); }); });
    }
}

// ---- Layout -----------------------------------------------------------------------------------

void TCustomGrille::Barres(bool& h, bool& v) const {
    // A bar is needed as soon as fewer cells are shown than exist. The visible counts used are
    // those of the current layout, which may be lower than the ones requested.
    h = visibleCol_ < colCount_;
    v = visibleRow_ < rowCount_;
}

void TCustomGrille::Dimensionner() {
    // Scroll bar changes made below can run handlers that set a grid property and so call this
    // again; the flag drops such nested calls.
    if (!zone_ || !cadreLignes_ || enDimension_) return;
    enDimension_ = true;
    const bool majActive = updatesEnabled();
    setUpdatesEnabled(false);
    int b = 0;
    if (BevelOuter() != TBevelCut::bvNone) b += BevelWidth();
    if (BevelInner() != TBevelCut::bvNone) b += BevelWidth();
    const int fl = epaisseurLignes_, fc = epaisseurColonnes_;
    // Each layout starts again from the requested counts, so a grid that is enlarged regains the
    // columns and rows it gave up when small.
    visibleCol_ = visibleColDemande_;
    visibleRow_ = visibleRowDemande_;
    bool bh = false, bv = false;
    int bw = 0, bht = 0, W = 0, H = 0;
    // Computes the room for cells from the current visible counts. With a width of 417, row titles
    // of 50, a bevel total of 1 and no right margin, bw is 417 - 50 - 2 - 4 = 361, and a vertical
    // bar of 17 leaves W at 344. It must be called again whenever visibleCol_ or visibleRow_
    // changes, since either may bring up a bar.
    auto boite = [&] {
        Barres(bh, bv);
        bw = Width() - fl - 2 * b - margeDroite_ - 4;
        bht = Height() - fc - 2 * b - margeBasse_ - 4;
        W = bw - (bv ? LireLargeurBarre(false) : 0);
        H = bht - (bh ? LireHauteurBarre(true) : 0);
    };
    boite();
    // Integer division: 344 for 5 columns gives 68, and the 4 pixels left over stay unused.
    colWidth_ = W / visibleCol_;
    rowHeight_ = H / visibleRow_;
    bool cache = false;
    // Also keeps the divisions below away from a zero minimum. With no room, colWidth_ can be
    // negative and so less than a minimum of 0, which would lead to W / 0.
    const bool peutEtrePositive = (colWidth_ > 0 || minColWidth_ > 0) && (rowHeight_ > 0 || minRowHeight_ > 0);
    if (peutEtrePositive && (colWidth_ < minColWidth_ || rowHeight_ < minRowHeight_)) {
        if (colWidth_ < minColWidth_) {
            colWidth_ = minColWidth_;
            // Shows fewer columns rather than going under the minimum. With W at 344 and a minimum
            // of 100, the 5 columns become 3, and the division after boite widens them to 114 to
            // use the room left.
            visibleCol_ = W / minColWidth_;
        }
        if (rowHeight_ < minRowHeight_) {
            rowHeight_ = minRowHeight_;
            visibleRow_ = H / minRowHeight_;
        }
        // Fewer visible cells may call for a bar that was not there, and that bar takes room in
        // the other direction.
        boite();
        // Not even one cell of minimum size fits, so the scroll box is hidden below.
        if (visibleCol_ < 1 || visibleRow_ < 1) cache = true;
        else {
            colWidth_ = W / visibleCol_;
            rowHeight_ = H / visibleRow_;
        }
    }
    AfficherBarreDefilement(true, bh);
    AfficherBarreDefilement(false, bv);
    if (cache || colWidth_ < 1 || rowHeight_ < 1) {
        zone_->Hide();
    } else {
        // The 2 extra pixels match those of the cell panel, so the scroll range is a whole number
        // of cells. With 3 of 10 columns visible at 114, the view is 344 wide and the panel 1142,
        // and the range of 798 is exactly 7 columns.
        zone_->SetBounds(b + fl, b + fc, colWidth_ * visibleCol_ + 2 + (bv ? LireLargeurBarre(false) : 0),
                         rowHeight_ * visibleRow_ + 2 + (bh ? LireHauteurBarre(true) : 0));
        zone_->Show();
        // One step is one cell; InitialiserZoneDefilement reads it back to snap the thumb.
        EcrireIncrementDefilement(true, colWidth_);
        EcrireIncrementDefilement(false, rowHeight_);
        cellules_->SetBounds(cellules_->Left(), cellules_->Top(), colCount_ * colWidth_ + 2, rowCount_ * rowHeight_ + 2);
        // Needed again although SetBounds already ran it: the bar ranges depend on the cell panel,
        // which has only now got its new size.
        zone_->Disposer();
        // The frame with priority takes the corner where the two meet. Column titles then span the
        // full width with the row titles starting below them; otherwise the row titles take the
        // full height.
        if (cadrePrioritaire_ == TDirectionCadre::ssHorizontal) {
            cadreColonnes_->SetBounds(b, b, Width() - 2 * b, fc);
            cadreLignes_->SetBounds(b, b + fc, fl, Height() - 2 * b - fc);
        } else {
            cadreLignes_->SetBounds(b, b, fl, Height() - 2 * b);
            cadreColonnes_->SetBounds(b + fl, b, Width() - 2 * b - fl, fc);
        }
        cadreColonnes_->Disposer();
        cadreLignes_->Disposer();
        ApresDimensionnement();
        interieur_->Show();
    }
    // Restores the earlier state instead of enabling updates outright, so a caller that had
    // suspended them keeps them suspended.
    setUpdatesEnabled(majActive);
    enDimension_ = false;
    if (majActive) update();
}

void TCustomGrille::Relayout(bool versOrigine) {
    Dimensionner();
    if (versOrigine) RendreCelluleVisible({0, 0});
}

// Without cells the scroll box is hidden until the layout finds a cell size again.
void TCustomGrille::NombreChange() {
    if (colCount_ && rowCount_) {
        Relayout(true);
    } else {
        zone_->Hide();
        Dimensionner();
    }
}

void TCustomGrille::SetColCount(int n) {
    // Negative counts are ignored, while zero is accepted and gives a grid without cells. The
    // change hook comes after the layout, so it sees the new sizes.
    if (n < 0) return;
    colCount_ = n;
    NombreChange();
    ApresChangementColonnes();
}

void TCustomGrille::SetRowCount(int n) {
    if (n < 0) return;
    rowCount_ = n;
    NombreChange();
    ApresChangementLignes();
}

void TCustomGrille::SetVisibleCol(int n) {
    // The count serves as a divisor in Dimensionner, so it must be at least 1. The value is a
    // request: the layout shows fewer columns when they would be narrower than the minimum.
    if (n < 1) return;
    visibleColDemande_ = n;
    Relayout(true);
}
void TCustomGrille::SetVisibleRow(int n) {
    if (n < 1) return;
    visibleRowDemande_ = n;
    Relayout(true);
}
void TCustomGrille::SetColWidth(int w) { colWidth_ = w; Dimensionner(); }
void TCustomGrille::SetRowHeight(int h) { rowHeight_ = h; Dimensionner(); }
void TCustomGrille::SetMinColWidth(int w) { minColWidth_ = w; Dimensionner(); }
void TCustomGrille::SetMinRowHeight(int h) { minRowHeight_ = h; Dimensionner(); }
// The group size only affects the default separators, so a repaint is enough and no layout is
// needed.
void TCustomGrille::SetCellulesParLigne(int n) { cellulesParLigne_ = n; cellules_->Invalidate(); }
void TCustomGrille::SetCellulesParColonne(int n) { cellulesParColonne_ = n; cellules_->Invalidate(); }
TColor TCustomGrille::GrilleColor() const { return cellules_->Color(); }
void TCustomGrille::SetGrilleColor(TColor c) { cellules_->SetColor(c); }
void TCustomGrille::SetCadrePrioritaire(TDirectionCadre d) { cadrePrioritaire_ = d; Dimensionner(); }
TCadreAdjust TCustomGrille::HorzCadreAdjust() const { return cadreColonnes_->Adjust(); }
void TCustomGrille::SetHorzCadreAdjust(TCadreAdjust a) { cadreColonnes_->SetAdjust(a); }
TCadreAdjust TCustomGrille::VertCadreAdjust() const { return cadreLignes_->Adjust(); }
void TCustomGrille::SetVertCadreAdjust(TCadreAdjust a) { cadreLignes_->SetAdjust(a); }
int TCustomGrille::VertCadreOrientation() const { return cadreLignes_->Angle(); }
void TCustomGrille::SetVertCadreOrientation(int angle) { cadreLignes_->SetAngle(angle); }
const std::vector<std::string>& TCustomGrille::TitreColonnes() const { return cadreColonnes_->Titres(); }
void TCustomGrille::SetTitreColonnes(const std::vector<std::string>& t) { cadreColonnes_->SetTitres(t); }
const std::vector<std::string>& TCustomGrille::TitreLignes() const { return cadreLignes_->Titres(); }
void TCustomGrille::SetTitreLignes(const std::vector<std::string>& t) { cadreLignes_->SetTitres(t); }
void TCustomGrille::SetEpaisseurTitreColonnes(int e) { epaisseurColonnes_ = e; Dimensionner(); }
void TCustomGrille::SetEpaisseurTitreLignes(int e) { epaisseurLignes_ = e; Dimensionner(); }
bool TCustomGrille::TitreColonnesTransparent() const { return cadreColonnes_->Transparent(); }
void TCustomGrille::SetTitreColonnesTransparent(bool t) { cadreColonnes_->SetTransparent(t); }
bool TCustomGrille::TitreLignesTransparent() const { return cadreLignes_->Transparent(); }
void TCustomGrille::SetTitreLignesTransparent(bool t) { cadreLignes_->SetTransparent(t); }
void TCustomGrille::SetMargeDroite(int m) { margeDroite_ = m; Dimensionner(); }
void TCustomGrille::SetMargeBasse(int m) { margeBasse_ = m; Dimensionner(); }
TCursor TCustomGrille::GrilleCursor() const { return cellules_->Cursor(); }
void TCustomGrille::SetGrilleCursor(TCursor c) { cellules_->SetCursor(c); }

void TCustomGrille::SetGrilleOption(TGrilleOption o) {
    grilleOption_ = o;
    // Selections are numbered from 1, with 0 for none. A selection the new mode does not allow is
    // cleared without raising a selection event.
    if (o != TGrilleOption::go_ColSelection && o != TGrilleOption::go_Selection) colonneSelectionnee_ = 0;
    if (o == TGrilleOption::go_NoSelection || o == TGrilleOption::go_ColSelection) ligneSelectionnee_ = 0;
    cadreColonnes_->RepeindreBande();
    cadreLignes_->RepeindreBande();
}

// ---- Cells and scrolling ----------------------------------------------------------------------

TCoordonneeGrille TCustomGrille::CelluleDuPoint(int x, int y) const {
    // Coordinates are those of the cell panel, so the scroll offset is already included. With 10
    // columns of 114, x = 300 gives column 2, and x = 5000 gives 43, clamped to 9. A grid without
    // cells, or without a cell size, answers 0.
    const int cx = colWidth_ > 0 ? x / colWidth_ : 0, cy = rowHeight_ > 0 ? y / rowHeight_ : 0;
    return {std::clamp(cx, 0, std::max(0, colCount_ - 1)), std::clamp(cy, 0, std::max(0, rowCount_ - 1))};
}

TRect TCustomGrille::RectangleCellule(TCoordonneeGrille c) const {
    // The cell {2, 1} at 114 by 20 gives left 229, top 21, right 343 and bottom 43. Left, top and
    // right agree with the rectangle PeindreCellules draws in, but the bottom is 2 pixels lower.
    const int l = c.X * colWidth_ + 1, t = c.Y * rowHeight_ + 1;
    return Rect(l, t, l + colWidth_, t + rowHeight_ + 2);
}

void TCustomGrille::InvaliderCellule(TCoordonneeGrille a, TCoordonneeGrille b) {
    if (!cellules_) return;
    // Covers every cell between the two corners, in whichever order they are given. The repaint is
    // only scheduled, whereas RafraichirGrille paints at once.
    const QRect r = RectangleCellule(a).ToQRect().united(RectangleCellule(b).ToQRect());
    cellules_->update(r);
}

void TCustomGrille::RafraichirGrille() { cellules_->repaint(); }

int TCustomGrille::LirePositionDefilement(bool horizontal) const { return zone_->Barre(horizontal)->value(); }

TCoordonneeGrille TCustomGrille::LirePremiereCelluleVisible() const {
    const int h = LirePositionDefilement(true), v = LirePositionDefilement(false);
    // Rounds to the nearest cell, because free scrolling can stop in the middle of one. At a width
    // of 114, position 56 still gives column 0 and position 60 gives column 1.
    return {colWidth_ > 0 ? (h + colWidth_ / 2) / colWidth_ : 0, rowHeight_ > 0 ? (v + rowHeight_ / 2) / rowHeight_ : 0};
}

bool TCustomGrille::EstBarreDefilementVisible(bool horizontal) const { return !zone_->Barre(horizontal)->isHidden(); }

void TCustomGrille::AfficherBarreDefilement(bool horizontal, bool visible) {
    QScrollBar* barre = zone_->Barre(horizontal);
    if (visible == !barre->isHidden()) return;
    barre->setVisible(visible);
    // A bar that appears or goes changes the size of the view, and with it both scroll ranges.
    zone_->Disposer();
}

int TCustomGrille::LireIncrementDefilement(bool horizontal) const { return zone_->Barre(horizontal)->singleStep(); }
void TCustomGrille::EcrireIncrementDefilement(bool horizontal, int increment) {
    zone_->Barre(horizontal)->setSingleStep(std::max(1, increment));
}
// Answers only the thickness a bar takes away from the cells: a horizontal bar costs no width, and
// a vertical one no height.
int TCustomGrille::LireLargeurBarre(bool horizontal) const { return horizontal ? 0 : LargeurBarreSysteme(); }
int TCustomGrille::LireHauteurBarre(bool horizontal) const { return horizontal ? LargeurBarreSysteme() : 0; }

void TCustomGrille::EcrirePositionDefilement(bool horizontal, int position) {
    // The bar clamps the position to its range and, if its value really changes, moves the cells
    // through DefilementChange.
    zone_->Barre(horizontal)->setValue(position);
}

void TCustomGrille::DefilementChange() {
    // Moving the cells also realigns the titles. hautGauche_ is updated before the hooks, so they
    // see the new state.
    cellules_->SetBounds(-LirePositionDefilement(true), -LirePositionDefilement(false), cellules_->Width(),
                         cellules_->Height());
    const TGrilleCoord ancienne = hautGauche_;
    hautGauche_ = LirePremiereCelluleVisible();
    HautGaucheDeplace(ancienne);
    // HautGaucheDeplace runs on every scroll, even within one cell, but this hook only when the
    // first visible cell is a different one.
    if (!(ancienne == hautGauche_)) HautGaucheChange();
}

void TCustomGrille::AllerACellule(int colonne, int ligne) {
    const TCoordonneeGrille f = LirePremiereCelluleVisible();
    // Brings the cell to the top left corner, as far as the scroll range allows. An axis already
    // on that cell after rounding is not touched, so a partial offset stays.
    if (colonne != f.X) EcrirePositionDefilement(true, colonne * colWidth_);
    if (ligne != f.Y) EcrirePositionDefilement(false, ligne * rowHeight_);
}

void TCustomGrille::RendreCelluleVisible(TCoordonneeGrille c) {
    const TCoordonneeGrille f = LirePremiereCelluleVisible();
    if (c.X >= 0) {
        // Scrolls no further than needed. With 3 visible columns starting at 2, asking for column
        // 6 scrolls to column 6 - 3 + 1 = 4, so that 4 to 6 are shown. A negative coordinate
        // leaves its axis alone.
        if (c.X > f.X + visibleCol_ - 1) EcrirePositionDefilement(true, (c.X - visibleCol_ + 1) * colWidth_);
        else if (c.X < f.X) EcrirePositionDefilement(true, c.X * colWidth_);
    }
    if (c.Y >= 0) {
        if (c.Y > f.Y + visibleRow_ - 1) EcrirePositionDefilement(false, (c.Y - visibleRow_ + 1) * rowHeight_);
        else if (c.Y < f.Y) EcrirePositionDefilement(false, c.Y * rowHeight_);
    }
}

void TCustomGrille::SelectionnerLigne(int ligne) {
    // Choosing the same row again raises no event. Row numbers start at 1 here, but the event
    // receives coordinates from 0, where -1 stands for no selection.
    if (ligne == ligneSelectionnee_) return;
    if (grilleOption_ != TGrilleOption::go_RowSelection && grilleOption_ != TGrilleOption::go_Selection) return;
    ligneSelectionnee_ = ligne;
    cadreLignes_->RepeindreBande();
    if (SurRowSelectionChange) SurRowSelectionChange(this, {colonneSelectionnee_ - 1, ligneSelectionnee_ - 1});
}

void TCustomGrille::SelectionnerColonne(int colonne) {
    if (colonne == colonneSelectionnee_) return;
    if (grilleOption_ != TGrilleOption::go_ColSelection && grilleOption_ != TGrilleOption::go_Selection) return;
    colonneSelectionnee_ = colonne;
    cadreColonnes_->RepeindreBande();
    if (SurColSelectionChange) SurColSelectionChange(this, {colonneSelectionnee_ - 1, ligneSelectionnee_ - 1});
}

// ---- Hooks ------------------------------------------------------------------------------------

void TCustomGrille::AvantDessin() { if (OnPrePaint) OnPrePaint(this); }
void TCustomGrille::ApresDessin() { if (OnPostPaint) OnPostPaint(this); }
void TCustomGrille::AvantRedimensionnementGrille() { if (OnPreResize) OnPreResize(this); }
void TCustomGrille::ApresRedimensionnementGrille() { if (OnPostResize) OnPostResize(this); }
void TCustomGrille::HautGaucheChange() { if (OnTopLeftChanged) OnTopLeftChanged(this); }
void TCustomGrille::HautGaucheDeplace(TGrilleCoord ancienne) {
    if (OnTopLeftMoved) OnTopLeftMoved(this, ancienne, LirePremiereCelluleVisible());
}
void TCustomGrille::DessinerCellule(int col, int row, const TRect& r) {
    // The sender is the cell panel rather than the grid, and r is in that panel's coordinates.
    if (OnDrawCell) OnDrawCell(cellules_, col, row, r);
}
// PeindreCellules calls these hooks in a fixed order along each axis: save, go to the first,
// advance for each further step, and restore once at the end.
void TCustomGrille::SauverPointeursLigne() { if (SurSauverPointeursLigne) SurSauverPointeursLigne(this); }
void TCustomGrille::SauverPointeursColonne() { if (SurSauverPointeursColonne) SurSauverPointeursColonne(this); }
void TCustomGrille::AccederAuPremierLigne(TCoordonneeGrille c) { if (SurAccederAuPremierLigne) SurAccederAuPremierLigne(this, c); }
void TCustomGrille::AccederAuPremierColonne(TCoordonneeGrille c) {
    if (SurAccederAuPremierColonne) SurAccederAuPremierColonne(this, c);
}
void TCustomGrille::AvancerLigne(TCoordonneeGrille c) { if (SurAvancerLigne) SurAvancerLigne(this, c); }
void TCustomGrille::AvancerColonne(TCoordonneeGrille c) { if (SurAvancerColonne) SurAvancerColonne(this, c); }
void TCustomGrille::RestaurerPointeursLigne() { if (SurRestaurerPointeursLigne) SurRestaurerPointeursLigne(this); }
void TCustomGrille::RestaurerPointeursColonne() { if (SurRestaurerPointeursColonne) SurRestaurerPointeursColonne(this); }

// ---- Painting ---------------------------------------------------------------------------------

void TCustomGrille::PeindreCellules(TCanvas& c, const QRect& zone) {
    AvantDessin();
    // Read after AvantDessin, so a handler that changes the layout there is taken into account.
    const int cw = colWidth_, rh = rowHeight_, W = cellules_->Width(), H = cellules_->Height();
    auto cellules = [&] {
        if (cw < 1 || rh < 1) return;
        // Neither flag is reset during a pass. In row order, the step back to column 0 of the
        // second row therefore arrives as AvancerColonne({0, 1}), not as an access to the first
        // column, and the coordinate tells the handler where it is.
        bool ligneAtteinte = false, colonneAtteinte = false;
        auto cellule = [&](int col, int row, int x, int y) {
            const TRect r = Rect(x - 1, y - 1, x + cw - 1, y + rh - 1);
            // Only the drawing is skipped outside the zone. The pointer hooks still run for each
            // cell, which keeps them in step with the coordinates during a partial repaint.
            if (zone.intersects(r.ToQRect())) DessinerCellule(col, row, r);
        };
        if (PrioriteAffichage == TPrioriteAffichage::paLignes) {
            int row = 0;
            // The panel is 2 pixels larger than its cells, so starting at 2 gives exactly one pass
            // per row: 3 rows of 20 make H 62, and y takes 2, 22 and 42.
            for (int y = 2; y < H; y += rh, ++row) {
                if (!ligneAtteinte) {
                    SauverPointeursLigne();
                    AccederAuPremierLigne({0, row});
                    ligneAtteinte = true;
                } else {
                    AvancerLigne({0, row});
                }
                int col = 0;
                for (int x = 2; x < W; x += cw, ++col) {
                    if (!colonneAtteinte) {
                        SauverPointeursColonne();
                        AccederAuPremierColonne({col, row});
                        colonneAtteinte = true;
                    } else {
                        AvancerColonne({col, row});
                    }
                    cellule(col, row, x, y);
                }
            }
        } else {
            int col = 0;
            // Here a whole column is walked before the next, so the row hooks run for every cell
            // and the column hooks once per column.
            for (int x = 2; x < W; x += cw, ++col) {
                if (!colonneAtteinte) {
                    SauverPointeursColonne();
                    AccederAuPremierColonne({col, 0});
                    colonneAtteinte = true;
                } else {
                    AvancerColonne({col, 0});
                }
                int row = 0;
                for (int y = 2; y < H; y += rh, ++row) {
                    if (!ligneAtteinte) {
                        SauverPointeursLigne();
                        AccederAuPremierLigne({col, row});
                        ligneAtteinte = true;
                    } else {
                        AvancerLigne({col, row});
                    }
                    cellule(col, row, x, y);
                }
            }
        }
        // An axis that was never reached was not saved either, so without cells nothing is
        // restored.
        if (ligneAtteinte) RestaurerPointeursLigne();
        if (colonneAtteinte) RestaurerPointeursColonne();
    };
    // Whatever is painted second lies on top: separators over the cells in the first case, cells
    // over the separators in the other.
    if (CellulesAvantLignes) {
        cellules();
        PeindreSeparateurs(c);
    } else {
        PeindreSeparateurs(c);
        cellules();
    }
    TRect r = cellules_->ClientRect();
    if (GrilleBevelWidth >= 1) {
        Frame3D(c, r, clBlack, clBtnHighlight, GrilleBevelWidth);
    } else {
        c.Brush.Color = clBtnHighlight;
        c.FrameRect(Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1));
        // The second frame is shifted one pixel right and down, and covers the first where they
        // cross.
        c.Brush.Color = clBlack;
        c.FrameRect(Rect(r.Left + 1, r.Top + 1, r.Right, r.Bottom));
    }
    ApresDessin();
}

void TCustomGrille::PeindreSeparateurs(TCanvas& c) {
    const int cw = colWidth_, rh = rowHeight_, W = cellules_->Width(), H = cellules_->Height();
    if (cw < 1 || rh < 1) return;
    // The pen is put back at the end, since cells may be drawn on the same canvas afterwards.
    const TPen crayon = c.Pen;
    c.Pen.Width = 1;
    c.Pen.Style = TPenStyle::psSolid;
    auto trait = [&](TColor couleur, int x1, int y1, int x2, int y2) {
        c.Pen.Color = couleur;
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    // Draws the lines between rows and leaves out the outer edges. For 3 rows of 20, H is 62 and
    // the limit 42, which gives lines at 20 and 40.
    for (int y = rh; y <= H - rh; y += rh) {
        // This is the cell below the line: the one at y = 20 belongs to row 1. With 4 rows per
        // group, the first full line thus runs above row 4. The handler is asked once per line,
        // with column 0, and its answer holds for the whole width.
        const TCoordonneeGrille cel = CelluleDuPoint(1, y);
        const TSeparateurGrille s = SurRequeteSeparateurGrille
                                        ? SurRequeteSeparateurGrille(this, TDirectionCadre::ssHorizontal, cel)
                                        : SeparateurParDefaut(cel.Y, cellulesParLigne_);
        if (s == TSeparateurGrille::ssPlein) {
            trait(LinesColor, 1, y, W - 1, y);
            if (Cell3D) trait(clBlack, 1, y + 1, W - 1, y + 1);
            continue;
        }
        const int l = s == TSeparateurGrille::ssDemi ? cw / 2 : cw / 4;
        for (int x = 0; x + cw <= W; x += cw) {
            // Centres the mark in each column. In the first column at 114 wide, ssDemi gives a
            // length of 57, a centre of 58 and a mark from 30 to 87.
            const int centre = x + 1 + cw / 2, d = centre - l / 2;
            if (s == TSeparateurGrille::ssDemi) {
                trait(LinesColor, d, y, d + l, y);
                if (Cell3D) trait(clBlack, d, y + 1, d + l, y + 1);
            } else {
                // These short marks are black, whatever LinesColor and Cell3D say.
                trait(clBlack, d, y, d + l, y);
            }
        }
    }
    for (int x = cw; x <= W - cw; x += cw) {
        // The cell to the right of the line, in row 0; the rest mirrors the horizontal lines.
        const TCoordonneeGrille cel = CelluleDuPoint(x, 1);
        const TSeparateurGrille s = SurRequeteSeparateurGrille
                                        ? SurRequeteSeparateurGrille(this, TDirectionCadre::ssVertical, cel)
                                        : SeparateurParDefaut(cel.X, cellulesParColonne_);
        if (s == TSeparateurGrille::ssPlein) {
            trait(LinesColor, x, 1, x, H - 1);
            if (Cell3D) trait(clBlack, x + 1, 1, x + 1, H - 1);
            continue;
        }
        const int l = s == TSeparateurGrille::ssDemi ? rh / 2 : rh / 4;
        for (int y = 0; y + rh <= H; y += rh) {
            const int centre = y + 1 + rh / 2, d = centre - l / 2;
            if (s == TSeparateurGrille::ssDemi) {
                trait(LinesColor, x, d, x, d + l);
                if (Cell3D) trait(clBlack, x + 1, d, x + 1, d + l);
            } else {
                trait(clBlack, x, d, x, d + l);
            }
        }
    }
    c.Pen = crayon;
}

// ---- Mouse and keys ---------------------------------------------------------------------------

void TCustomGrille::SourisEnfoncee(TMouseButton b, TShiftState s, int x, int y) {
    const TCoordonneeGrille cel = CelluleDuPoint(x, y);
    if (b == TMouseButton::mbLeft) {
        // From here until the button is released, SourisDeplacee scrolls to follow the mouse.
        glisse_ = true;
        if (grilleOption_ != TGrilleOption::go_NoSelection) {
            // The row goes first, so when a click changes both, the row event still carries the
            // old column and the column event has both new values.
            SelectionnerLigne(cel.Y + 1);
            SelectionnerColonne(cel.X + 1);
        }
        // Sent after the selection, so the handler reads the new one. The right button neither
        // selects nor starts a drag.
        if (SurGrilleMouseDown) SurGrilleMouseDown(cellules_, b, s, x, y, cel);
    } else if (b == TMouseButton::mbRight) {
        if (SurGrilleRightClick) SurGrilleRightClick(cellules_, b, s, x, y, cel);
    }
}

void TCustomGrille::SourisDeplacee(TShiftState s, int x, int y) {
    const TCoordonneeGrille cel = CelluleDuPoint(x, y);
    // The panel extends past the view, so dragging beyond the visible part yields a hidden cell
    // and brings it into view. Beyond the grid itself, the clamped border cell is used.
    if (glisse_) RendreCelluleVisible(cel);
    if (SurGrilleMouseMove) SurGrilleMouseMove(cellules_, s, x, y, cel);
}

void TCustomGrille::SourisRelachee(TMouseButton b, TShiftState s, int x, int y) {
    // Only a press of the left button sets glisse_, so a right click alone raises no release
    // event.
    if (!glisse_) return;
    if (SurGrilleMouseUp) SurGrilleMouseUp(cellules_, b, s, x, y, CelluleDuPoint(x, y));
    glisse_ = false;
}

void TCustomGrille::ClicGrille(QWidget* clique) {
    // The cells and what lies on them are not "elsewhere".
    if ((EscapeOptions & es_ClickAilleurs) && !EstDescendant(clique, cellules_) && SurEscape)
        SurEscape(this, es_ClickAilleurs);
    // The sender is the grid, whichever part was clicked. The escape event comes first and the
    // focus is taken last.
    if (OnClick) OnClick(this);
    SetFocus();
}

void TCustomGrille::TitresColonnesQuittes() { if (SurEnteteColonnesLeave) SurEnteteColonnesLeave(this); }
void TCustomGrille::TitresLignesQuittes() { if (SurEnteteLignesLeave) SurEnteteLignesLeave(this); }

void TCustomGrille::KeyDown(uint16_t& key, TShiftState s) {
    // Copied first because the base call receives key by reference and may change it; Escape is
    // then still recognised.
    const uint16_t touche = key;
    TVyxCustomPanel::KeyDown(key, s);
    if (touche == VK_ESCAPE && (EscapeOptions & es_Clavier) && SurEscape) SurEscape(this, es_Clavier);
}

bool TCustomGrille::WantKey(uint16_t, TShiftState) { return true; }

} // namespace tvl
