/*
 * Implements a scrolling grid control with fixed rows and columns, a multiple selection, dragging,
 * and entry of values in its cells. CalculerInfosDessin computes the visible geometry from the
 * counts, sizes, options and top-left cell; painting, hit testing, scrolling and invalidation all
 * start from it, so they agree on where a cell is. Mouse and paint events enter through
 * viewportEvent, and the scroll bars through ActionBarre. The selection holds data row numbers
 * counted from 1, while grid rows count from 0 and include the fixed ones, so conversions by
 * fixedRows_ - 1 run through the code. Entry loops call the owner's routine cell by cell and block
 * scrolling and selecting while it runs.
 */
#include "controls/VclGrille.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "controls/IdentiteLignes.h"
#include "controls/Traduction.h"

#if __has_include("controls/Fantome.h")
#include "controls/Fantome.h"
// Defined only where the header exists, so the list also builds without the ghost window; the code
// that uses it sits between matching tests, and the macro is undefined at the end.
#define TVL_AVEC_FANTOME 1
#endif
#if __has_include("controls/VclDessin.h")
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#define TVL_AVEC_DESSIN 1
#endif

namespace tvl {

// Counts the entry routines running in all lists together. AppelerEdition raises it and lowers it
// again on both its normal and its exception path.
int RoutinesEditionListesEnCours = 0;

using namespace vcl;

namespace {
int64_t HorlogeParDefaut() { return QDateTime::currentMSecsSinceEpoch(); }

// Throws with the translated text of the key and does not return, so callers need no return after
// it.
[[noreturn]] void Erreur(const char* cle) { throw EInvalidListOperation(TraduireCle(cle)); }

// The single-line, numeric or picture entry field open, if any.
TChampsSaisieCommun* ChampSimple() {
    if (ChampSaisieSimple && ChampSaisieSimple->isVisible()) return ChampSaisieSimple.data();
    if (ChampSaisieNumerique && ChampSaisieNumerique->isVisible()) return ChampSaisieNumerique.data();
    if (ChampSaisieImage && ChampSaisieImage->isVisible()) return ChampSaisieImage.data();
    return nullptr;
}
bool ChampSimpleOuvert() { return ChampSimple() != nullptr; }
// Ends the open field, if there is one, and does nothing otherwise.
void TerminerChampSimple() {
    if (TChampsSaisieCommun* c = ChampSimple()) c->TerminerSaisie(true);
}

constexpr size_t kTailleMaxTableau = 134217725;
// The scroll bars run from 0 to this value whatever the number of rows or columns; positions are
// scaled to it and back. The bar of a single column is the exception and counts pixels.
constexpr int kThumb = 32767;
} // namespace

// The time in milliseconds goes through this pointer, so another clock can be put in its place;
// the incremental search measures its pauses with it.
int64_t (*HorlogeListes)() = HorlogeParDefaut;

// ---- Creation ---------------------------------------------------------------------------------

TVyxCustomList::TVyxCustomList(QWidget* parent) : TControlT<QAbstractScrollArea>(parent) {
    // The set must be initialised before anything reads the selection; the destructor frees it.
    LongSetInitialiser(selection_);
    color_ = clWindow;
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    viewport()->setMouseTracking(true);
    // Qt erases nothing before painting, so Paint has to cover the whole viewport itself,
    // including the areas beyond the last column and row.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Qt raises actionTriggered once the slider position has been proposed but before it becomes
    // the value, which lets ActionBarre scroll by whole rows or columns and correct the position.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int a) { Guard([&] { ActionBarre(Qt::Vertical, a); }); });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int a) { Guard([&] { ActionBarre(Qt::Horizontal, a); }); });
    // The release of the thumb is handled as a final move, so a list that does not follow the
    // thumb scrolls at this moment.
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { Guard([&] { ActionBarre(Qt::Vertical, QAbstractSlider::SliderNoAction); }); });
    connect(horizontalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { Guard([&] { ActionBarre(Qt::Horizontal, QAbstractSlider::SliderNoAction); }); });
    lastKeyTime_ = HorlogeListes();
#ifdef TVL_AVEC_DESSIN
    AcquerirCurseurs();
#endif
    // Comes before the first geometry calculation, which starts from the top-left cell.
    ReinitialiserCourante();
    SetBounds(0, 0, colCount_ * defaultColWidth_, rowCount_ * defaultRowHeight_);
    MettreAJourBarres();
}

namespace {
// Never destroyed: a list may outlive the end of the program's statics.
std::unordered_map<const TVyxCustomList*, TIdentiteLigne>& IdentitesLignes() {
    static auto* identites = new std::unordered_map<const TVyxCustomList*, TIdentiteLigne>;
    return *identites;
}
} // namespace

void DefinirIdentiteLignes(TVyxCustomList& liste, TIdentiteLigne identite) {
    // An empty function removes the entry instead of storing it, so that IdentiteLigne never calls
    // an empty one.
    if (identite) IdentitesLignes()[&liste] = std::move(identite);
    else IdentitesLignes().erase(&liste);
}

// The row is a data row number counted from 1. A list without an identity function answers 0 for
// each row, so comparing two answers then finds no change.
uint64_t IdentiteLigne(const TVyxCustomList& liste, int ligne) {
    const auto it = IdentitesLignes().find(&liste);
    return it == IdentitesLignes().end() ? 0 : it->second(ligne);
}

TVyxCustomList::~TVyxCustomList() {
    // The table is keyed by address: an entry left behind would be taken over by a list created
    // later at the same place.
    IdentitesLignes().erase(this);
    dragTimer_.reset();
#ifdef TVL_AVEC_DESSIN
    RelacherCurseurs();
#endif
    LongSetLiberer(selection_);
}

// ---- Geometry ---------------------------------------------------------------------------------

int TVyxCustomList::LargeurClient() const { return viewport()->width(); }
int TVyxCustomList::HauteurClient() const { return viewport()->height(); }

// An empty array means that all columns have the default width, and an index out of range gets the
// default too, so callers may read without checking.
int TVyxCustomList::LireLargeurCol(int col) const {
    if (!colWidths_.empty() && col >= 0 && col < colCount_ && col < static_cast<int>(colWidths_.size()))
        return colWidths_[col];
    return defaultColWidth_;
}

int TVyxCustomList::LireHauteurLigne(int row) const {
    if (!rowHeights_.empty() && row >= 0 && row < rowCount_ && row < static_cast<int>(rowHeights_.size()))
        return rowHeights_[row];
    return defaultRowHeight_;
}

// Called before a size array is allocated or resized, so an excessive count raises the list's own
// error instead of a failed allocation.
void TVyxCustomList::VerifierTaille(size_t n) const {
    if (n > kTailleMaxTableau) Erreur("VCLGrilleTropGrande");
}

// The first individual width fills the whole array with the default, since the array is either
// empty or holds one entry per column. The width is raised to the minimum if needed.
void TVyxCustomList::EcrireLargeurCol(int col, int largeur) {
    if (col < 0 || col >= colCount_) Erreur("VCLGrilleIndice");
    if (colWidths_.empty()) {
        VerifierTaille(colCount_);
        colWidths_.assign(colCount_, defaultColWidth_);
    }
    colWidths_[col] = std::max(largeur, defaultMinColWidth_);
    viewport()->update();
    LargeursColonnesChangees();
}

// Works as for the columns but keeps the height as given: rows have no minimum.
void TVyxCustomList::EcrireHauteurLigne(int row, int hauteur) {
    if (row < 0 || row >= rowCount_) Erreur("VCLGrilleIndice");
    if (rowHeights_.empty()) {
        VerifierTaille(rowCount_);
        rowHeights_.assign(rowCount_, defaultRowHeight_);
    }
    rowHeights_[row] = hauteur;
    viewport()->update();
    HauteursLignesChangees();
}

// Walks the sizes from the top-left cell and gives the limits of the fixed, scrolling and
// right-fixed zones, with the last cells seen wholly and partly. It depends on the current
// viewport, sizes and options, so a result must be computed again after any of them changes.
void TVyxCustomList::CalculerInfosDessin(TInfosDessin& i) const {
    i = TInfosDessin{};
    // A line takes room as soon as either of its two options is on, in the fixed and the scrolling
    // cells alike, so columns stay aligned between the zones.
    i.LigneV = (options_ & (goFixedVertLine | goVertLine)) ? lineWidth_ : 0;
    i.LigneH = (options_ & (goFixedHorzLine | goHorzLine)) ? lineWidth_ : 0;
    i.LargeurClient = LargeurClient();
    i.HauteurClient = HauteurClient();
    for (int c = 0; c < fixedCols_; ++c) i.LimiteFixeX += LireLargeurCol(c) + i.LigneV;
    for (int r = 0; r < fixedRows_; ++r) i.LimiteFixeY += LireHauteurLigne(r) + i.LigneH;
    // The right-fixed columns that still fit, from the right.
    i.LimiteDroite = i.LargeurClient;
    i.PremiereColDroite = colCount_;
    for (int c = colCount_ - 1; c >= colCount_ - rightFixedCols_ && c >= 0; --c) {
        const int w = LireLargeurCol(c) + i.LigneV;
        // A right-fixed column that would reach into the left-fixed ones is dropped, together with
        // those before it; PremiereColDroite then starts at the first that fits.
        if (i.LimiteDroite - w < i.LimiteFixeX) break;
        i.LimiteDroite -= w;
        i.PremiereColDroite = c;
    }
    const int derniereColDefilante = colCount_ - rightFixedCols_ - 1;
    // The pixel offset shifts the scrolling columns left; it is non-zero only when the grid has a
    // single column.
    int x = i.LimiteFixeX - pixelOffset_;
    int c = topLeft_.X;
    i.DerniereColComplete = topLeft_.X;
    i.FinColComplete = i.LimiteFixeX;
    while (c <= derniereColDefilante && x < i.LimiteDroite) {
        x += LireLargeurCol(c) + i.LigneV;
        // A column is complete when its own pixels fit, even if the line after it does not: with a
        // limit of 200, a cell ending at 200 followed by a 1-pixel line counts.
        if (x - i.LigneV <= i.LimiteDroite) {
            i.DerniereColComplete = c;
            i.FinColComplete = x;
        }
        ++c;
    }
    // When no scrolling column fits, this is the top-left column less one, which makes
    // VisibleColCount return 0.
    i.DerniereColVisible = c - 1;
    i.EtendueX = std::min(x, i.LimiteDroite);
    int y = i.LimiteFixeY;
    int r = topLeft_.Y;
    i.DerniereLigneComplete = topLeft_.Y;
    i.FinLigneComplete = i.LimiteFixeY;
    while (r < rowCount_ && y < i.HauteurClient) {
        y += LireHauteurLigne(r) + i.LigneH;
        if (y - i.LigneH <= i.HauteurClient) {
            i.DerniereLigneComplete = r;
            i.FinLigneComplete = y;
        }
        ++r;
    }
    i.DerniereLigneVisible = r - 1;
    i.EtendueY = std::min(y, i.HauteurClient);
}

// Counts partly visible columns as well and leaves out the fixed ones.
int TVyxCustomList::VisibleColCount() {
    TInfosDessin i;
    CalculerInfosDessin(i);
    return i.DerniereColVisible - topLeft_.X + 1;
}

int TVyxCustomList::VisibleRowCount() {
    TInfosDessin i;
    CalculerInfosDessin(i);
    return i.DerniereLigneVisible - topLeft_.Y + 1;
}

// Works in viewport pixels and answers {-1, -1} outside the client area or past the last cell.
// Each step includes the line, so a point on a line belongs to the cell on its left or above it.
TListCoord TVyxCustomList::CalculerCelluleDuPoint(int x, int y, const TInfosDessin& i) const {
    const TListCoord aucune{-1, -1};
    if (x < 0 || y < 0 || x >= i.LargeurClient || y >= i.HauteurClient) return aucune;
    // Adds sizes from the start of a zone until they pass p. With cells of 20 pixels from 0, p =
    // 45 is passed at 60, which is the third cell.
    auto chercher = [](int p, int debut, int premier, int limite, auto taille) {
        for (int n = premier; n < limite; ++n) {
            debut += taille(n);
            if (p < debut) return n;
        }
        return -1;
    };
    auto largeur = [&](int c) { return LireLargeurCol(c) + i.LigneV; };
    auto hauteur = [&](int r) { return LireHauteurLigne(r) + i.LigneH; };
    int col;
    if (x < i.LimiteFixeX) col = chercher(x, 0, 0, fixedCols_, largeur);
    else if (x >= i.LimiteDroite && rightFixedCols_ > 0) col = chercher(x, i.LimiteDroite, i.PremiereColDroite, colCount_, largeur);
    else col = chercher(x, i.LimiteFixeX - pixelOffset_, topLeft_.X, colCount_ - rightFixedCols_, largeur);
    int row;
    if (y < i.LimiteFixeY) row = chercher(y, 0, 0, fixedRows_, hauteur);
    else row = chercher(y, i.LimiteFixeY, topLeft_.Y, rowCount_, hauteur);
    if (col < 0 || row < 0) return aucune;
    return {col, row};
}

TListCoord TVyxCustomList::CelluleSousSouris(int x, int y) {
    TInfosDessin i;
    CalculerInfosDessin(i);
    return CalculerCelluleDuPoint(x, y, i);
}

// The rectangle leaves out the grid line and stays empty for a cell scrolled out of view. A partly
// visible cell keeps its full size, so the result can go past the client area.
void TVyxCustomList::CalculerRectangleCellule(int col, int row, TRect& r, const TInfosDessin& i) {
    r = TRect{};
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
    int x;
    if (col < fixedCols_) {
        x = 0;
        for (int c = 0; c < col; ++c) x += LireLargeurCol(c) + i.LigneV;
    } else if (col >= colCount_ - rightFixedCols_) {
        if (col < i.PremiereColDroite) return;
        x = i.LimiteDroite;
        for (int c = i.PremiereColDroite; c < col; ++c) x += LireLargeurCol(c) + i.LigneV;
    } else {
        if (col < topLeft_.X || col > i.DerniereColVisible) return;
        x = i.LimiteFixeX - pixelOffset_;
        for (int c = topLeft_.X; c < col; ++c) x += LireLargeurCol(c) + i.LigneV;
    }
    int y;
    if (row < fixedRows_) {
        y = 0;
        for (int n = 0; n < row; ++n) y += LireHauteurLigne(n) + i.LigneH;
    } else {
        if (row < topLeft_.Y || row > i.DerniereLigneVisible) return;
        y = i.LimiteFixeY;
        for (int n = topLeft_.Y; n < row; ++n) y += LireHauteurLigne(n) + i.LigneH;
    }
    r = Bounds(x, y, LireLargeurCol(col), LireHauteurLigne(row));
}

TFont TVyxCustomList::PoliceCanevas() {
    TFont f;
    f.Assign(canvas_.Font);
    return f;
}

TRect TVyxCustomList::CalculerRectangleCellule(int col, int row) {
    TRect r;
    RectangleCellule(col, row, r);
    return r;
}

void TVyxCustomList::RectangleCellule(int col, int row, TRect& r) {
    TInfosDessin i;
    CalculerInfosDessin(i);
    CalculerRectangleCellule(col, row, r, i);
}

void TVyxCustomList::InvaliderCellule(int col, int row) {
    TRect r;
    RectangleCellule(col, row, r);
    // The line beside and under the cell is included; an empty rectangle means the cell is off
    // screen and needs no repaint.
    if (!r.Empty()) viewport()->update(r.Left, r.Top, r.Width() + lineWidth_, r.Height() + lineWidth_);
}

void TVyxCustomList::InvaliderLigne(int row) {
    TInfosDessin i;
    CalculerInfosDessin(i);
    TRect r;
    for (int c = 0; c < colCount_; ++c) {
        CalculerRectangleCellule(c, row, r, i);
        // One visible column is enough to give the row's top and height; the strip then spans the
        // whole width.
        if (!r.Empty()) {
            viewport()->update(0, r.Top, i.LargeurClient, r.Height() + i.LigneH);
            return;
        }
    }
}

void TVyxCustomList::InvaliderColonne(int col) {
    TInfosDessin i;
    CalculerInfosDessin(i);
    TRect r;
    for (int row = 0; row < rowCount_; ++row) {
        CalculerRectangleCellule(col, row, r, i);
        if (!r.Empty()) {
            viewport()->update(r.Left, 0, r.Width() + i.LigneV, i.HauteurClient);
            return;
        }
        // After the last fixed row, jumps to just before the top row, since the rows between are
        // scrolled out of view. With one fixed row and a top row of 500, the next one tried is
        // 500.
        if (row == fixedRows_ - 1) row = std::max(row, topLeft_.Y - 1);
    }
}

void TVyxCustomList::Invalidate() {
    // Beyond the repaint, a full invalidation also asks the owner to refresh its information and
    // takes down any ghost or title hint.
    if (SurAfficherInfos) SurAfficherInfos(Emetteur());
    MasquerFantome();
    viewport()->update();
    TControlState::Invalidate();
}

// ---- Properties -------------------------------------------------------------------------------

void TVyxCustomList::SetBorderStyle(TBorderStyle b) {
    borderStyle_ = b;
    setFrameStyle(b == TBorderStyle::bsSingle ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
    MettreAJourBarres();
}

// Changes both counts and their arrays together; if resizing fails, the former counts and lengths
// are put back before the error goes on. An empty array stays empty, as its default covers the new
// cells.
void TVyxCustomList::Redimensionner(int cols, int rows) {
    const int anciensCols = colCount_, anciennesLignes = rowCount_;
    auto ajuster = [this](std::vector<int>& t, int n, int defaut) {
        if (t.empty()) return;
        VerifierTaille(static_cast<size_t>(n));
        t.resize(n, defaut);
    };
    try {
        colCount_ = cols;
        rowCount_ = rows;
        ajuster(colWidths_, cols, defaultColWidth_);
        ajuster(rowHeights_, rows, defaultRowHeight_);
    } catch (...) {
        colCount_ = anciensCols;
        rowCount_ = anciennesLignes;
        if (!colWidths_.empty()) colWidths_.resize(anciensCols, defaultColWidth_);
        if (!rowHeights_.empty()) rowHeights_.resize(anciennesLignes, defaultRowHeight_);
        throw;
    }
    // The current and top-left cells stay inside the grid.
    current_.X = std::clamp(current_.X, 0, std::max(0, colCount_ - 1));
    current_.Y = std::clamp(current_.Y, 0, std::max(0, rowCount_ - 1));
    // Must follow the new counts, since the furthest top-left cell depends on them; a list that
    // shrank is scrolled back here.
    const TListCoord max = HautGaucheMax();
    topLeft_.X = std::clamp(topLeft_.X, fixedCols_, std::max(fixedCols_, max.X));
    topLeft_.Y = std::clamp(topLeft_.Y, fixedRows_, std::max(fixedRows_, max.Y));
    MettreAJourBarres();
    viewport()->update();
}

// A negative count becomes 1, while 0 is accepted and removes the fixed columns. Otherwise one
// scrolling column must remain: with 2 fixed on each side and n = 3, the left keeps 2 and the
// right drops to 0.
void TVyxCustomList::SetColCount(int n) {
    if (n < 0) n = 1;
    if (n == 0) {
        fixedCols_ = 0;
        rightFixedCols_ = 0;
    } else if (fixedCols_ + rightFixedCols_ >= n) {
        fixedCols_ = std::min(fixedCols_, n - 1);
        rightFixedCols_ = 0;
    }
    Redimensionner(n, rowCount_);
}

void TVyxCustomList::SetRowCount(int n) {
    // There is at least one row, even when the owner has no data.
    n = std::max(n, 1);
    if (fixedRows_ > n) fixedRows_ = n;
    Redimensionner(colCount_, n);
    NombreLignesChange();
}

void TVyxCustomList::ReinitialiserCourante() {
    // The first scrolling cell becomes both current and top-left. The setters of the fixed counts
    // rely on it, since the old cells may now lie in a fixed zone.
    current_ = {fixedCols_, fixedRows_};
    topLeft_ = current_;
}

void TVyxCustomList::SetFixedCols(int n) {
    if (n < 0) Erreur("VCLGrilleIndice");
    // At least one column must remain that is not fixed, so a count that reaches the total is
    // refused before anything changes.
    if (n + rightFixedCols_ >= colCount_) Erreur("VCLGrilleColonnesFixes");
    fixedCols_ = n;
    ReinitialiserCourante();
    MettreAJourBarres();
    viewport()->update();
}

void TVyxCustomList::SetRightFixedCols(int n) {
    if (n < 0) Erreur("VCLGrilleIndice");
    if (fixedCols_ + n > colCount_) Erreur("VCLGrilleColonnesFixes");
    rightFixedCols_ = n;
    ReinitialiserCourante();
    MettreAJourBarres();
    viewport()->update();
}

void TVyxCustomList::SetFixedRows(int n) {
    if (n < 0) Erreur("VCLGrilleIndice");
    // Unlike the columns, every row may be fixed; the list then shows no data row.
    if (n > rowCount_) Erreur("VCLGrilleLignesFixes");
    fixedRows_ = n;
    ReinitialiserCourante();
    MettreAJourBarres();
    viewport()->update();
}

void TVyxCustomList::SetDefaultColWidth(int w) {
    // A new default throws away the individual widths, so it applies to each column at once.
    colWidths_.clear();
    defaultColWidth_ = std::max(w, defaultMinColWidth_);
    LargeursColonnesChangees();
    viewport()->update();
}

void TVyxCustomList::SetDefaultRowHeight(int h) {
    rowHeights_.clear();
    defaultRowHeight_ = h;
    HauteursLignesChangees();
    viewport()->update();
}

void TVyxCustomList::SetDefaultMinColWidth(int w) {
    // Raising the minimum widens the default and the columns that are narrower; lowering it
    // changes no existing width.
    defaultMinColWidth_ = w;
    defaultColWidth_ = std::max(defaultColWidth_, w);
    for (int& l : colWidths_) l = std::max(l, w);
    LargeursColonnesChangees();
    viewport()->update();
}

void TVyxCustomList::SetFixedColor(TColor c) {
    if (c == fixedColor_) return;
    fixedColor_ = c;
    viewport()->update();
}

void TVyxCustomList::SetCreateColor(TColor c) {
    if (c == createColor_) return;
    createColor_ = c;
    viewport()->update();
}

void TVyxCustomList::SetListLineWidth(int w) {
    if (w == lineWidth_) return;
    lineWidth_ = w;
    MettreAJourBarres();
    viewport()->update();
}

void TVyxCustomList::SetOptions(TListOptions o) {
    if (o == options_) return;
    options_ = o;
    viewport()->update();
}

void TVyxCustomList::SetScrollBars(TScrollStyle s) {
    scrollBars_ = s;
    // The style decides which bars may appear; Qt then shows one when MettreAJourBarres gives it a
    // range above 0.
    const bool v = s == TScrollStyle::ssVertical || s == TScrollStyle::ssBoth;
    const bool h = s == TScrollStyle::ssHorizontal || s == TScrollStyle::ssBoth;
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    MettreAJourBarres();
}

void TVyxCustomList::SetVyxOptions(TVyxOptions o) {
    // A list without selection cannot select several rows, so the first option removes the second.
    if (o & SansSelection) o &= static_cast<TVyxOptions>(~AvecMultiSelec);
    // The creation row is the last fixed row, so turning creation on adds one when there is none.
    // This is done on the change from off to on, as SetFixedRows resets the current cell and the
    // scrolling.
    if ((o & AvecCreation) && !(vyxOptions_ & AvecCreation) && fixedRows_ == 0) SetFixedRows(1);
    vyxOptions_ = o;
    viewport()->update();
}

void TVyxCustomList::SetCreateBitmap(TCreateBitmap c) {
    if (c == createBitmap_) return;
    createBitmap_ = c;
    viewport()->update();
}

void TVyxCustomList::DefinirCourante(TListCoord c) {
    // A cell outside the grid is an error here, whereas DeplacerCourante would quietly bring it
    // back inside.
    if (c.X < 0 || c.Y < 0 || c.X >= colCount_ || c.Y >= rowCount_) Erreur("VCLGrilleIndice");
    DeplacerCourante(c, false);
}

// ---- Owner operations -------------------------------------------------------------------------

void TVyxCustomList::DefinirNombreLignes(int nombre, int mode, int premiere) {
    // nombre counts data rows and premiere is a data row from 1, 0 leaving the scrolling alone.
    // With 2 fixed rows, premiere = 5 becomes grid row 6. The count is set first because scrolling
    // is limited by it.
    SetRowCount(fixedRows_ + std::max(0, nombre));
    if (premiere != 0) EcrirePremiereLigneVisible(premiere + fixedRows_ - 1);
    if (mode == 2) MontrerSelection();
}

bool TVyxCustomList::SelectionnerLigne(int ligne) {
    // Data rows count from 1; the test also keeps a negative number from turning into a huge one
    // in the conversion.
    return ligne > 0 && LongSetAjouter(static_cast<uint32_t>(ligne), selection_);
}
bool TVyxCustomList::DeselectionnerLigne(int ligne) {
    return ligne > 0 && LongSetSupprimer(static_cast<uint32_t>(ligne), selection_);
}
bool TVyxCustomList::EstLigneSelectionnee(int ligne) const {
    uint32_t p;
    return ligne > 0 && LongSetChercher(static_cast<uint32_t>(ligne), selection_, p);
}
int TVyxCustomList::NombreLignesSelectionnees() const { return static_cast<int>(selection_.Nombre); }
int TVyxCustomList::LigneSelectionnee(int i) const {
    // The index counts from 1; 0 is the answer for a position outside the selection and is never a
    // valid row.
    if (i < 1 || i > static_cast<int>(selection_.Nombre)) return 0;
    return static_cast<int>(selection_[static_cast<uint32_t>(i)]);
}
void TVyxCustomList::ViderSelection() { LongSetVider(selection_); }

// Scrolls as little as it can to show the first selected row, and not at all when a selected row
// is already wholly in view.
void TVyxCustomList::MontrerSelection() {
    if (selection_.Nombre == 0) return;
    TInfosDessin i;
    CalculerInfosDessin(i);
    // The first selected row at or after TopRow, found by halving.
    uint32_t p;
    // The top row as a data row number: with 2 fixed rows, grid row 5 is data row 4.
    const uint32_t haut = static_cast<uint32_t>(topLeft_.Y - fixedRows_ + 1);
    LongSetChercher(haut, selection_, p);
    // Even when the number is absent, p is the place of the next selected row; past the end, none
    // is selected from the top row on.
    if (p <= selection_.Nombre && static_cast<int>(selection_[p]) + fixedRows_ - 1 <= i.DerniereLigneComplete) return;
    const int premiere = LigneSelectionnee(1) + fixedRows_ - 1;
    if (premiere < topLeft_.Y) {
        ChangerHautGauche({topLeft_.X, premiere});
        return;
    }
    // Below the view: the top row that shows it at the bottom.
    const int zone = i.HauteurClient - i.LimiteFixeY;
    int haute = premiere;
    int h = LireHauteurLigne(premiere) + i.LigneH;
    // Climbs while one more row above still fits, so the selected row ends up at the bottom of the
    // view.
    while (haute > fixedRows_ && h + LireHauteurLigne(haute - 1) + i.LigneH <= zone) {
        --haute;
        h += LireHauteurLigne(haute) + i.LigneH;
    }
    ChangerHautGauche({topLeft_.X, haute});
}

void TVyxCustomList::EcrirePremiereLigneVisible(int row) { ChangerHautGauche({topLeft_.X, row}); }
void TVyxCustomList::EcrirePremiereColVisible(int col) { ChangerHautGauche({col, topLeft_.Y}); }

// ---- Overridable steps ------------------------------------------------------------------------

bool TVyxCustomList::AutoriserSelectionCellule(int, int) { return true; }
bool TVyxCustomList::PeutEditer() { return (options_ & goEditing) != 0; }
void TVyxCustomList::NombreLignesChange() {
    if (OnRowCountChanged) OnRowCountChanged(Emetteur());
}
void TVyxCustomList::Modification() {
    if (SurModification) SurModification(Emetteur());
}
void TVyxCustomList::Suppression() {
    if (SurSuppression) SurSuppression(Emetteur());
}
void TVyxCustomList::Deplacement(TMouseButton b, TShiftState s, int x, int y) {
    if (SurDeplacement) SurDeplacement(Emetteur(), b, s, x, y);
}
// For these four questions no handler means yes: the owner sets one only to refuse.
bool TVyxCustomList::PeutSupprimer(TListCoord c) { return !SurRequeteSuppression || SurRequeteSuppression(Emetteur(), c); }
bool TVyxCustomList::PeutDeplacer(TListCoord c) { return !SurRequeteDeplacement || SurRequeteDeplacement(Emetteur(), c); }
bool TVyxCustomList::PeutCreer(TListCoord c) { return !SurRequeteCreation || SurRequeteCreation(Emetteur(), c); }
bool TVyxCustomList::PeutModifier(TListCoord c) { return !SurRequeteModification || SurRequeteModification(Emetteur(), c); }

bool TVyxCustomList::PeutSelectionner(TListCoord c) {
    // While an entry routine runs, a wish to select ends the active field and is itself refused,
    // so the selection does not move under the entry.
    if (editRoutineRunning_) {
        TerminerChampSaisieActif(false);
        return false;
    }
    if (vyxOptions_ & SansSelection) return false;
    // Cells of the fixed rows and of the fixed columns on either side cannot be selected.
    if (c.X < fixedCols_ || c.Y < fixedRows_ || c.X >= colCount_ - rightFixedCols_) return false;
    return !SurRequeteSelection || SurRequeteSelection(Emetteur(), c);
}

void TVyxCustomList::AvantHautGaucheChange(TListCoord ancien, TListCoord nouveau) {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(Emetteur(), ancien, nouveau);
}
void TVyxCustomList::ColonneDeplacee(int from, int to) {
    AvantEvenementDisposition();
    if (OnColumnMoved) OnColumnMoved(Emetteur(), from, to);
}
void TVyxCustomList::LigneDeplacee(int from, int to) {
    if (OnRowMoved) OnRowMoved(Emetteur(), from, to);
}
void TVyxCustomList::HautGaucheChange() {
    AvantEvenementDisposition();
    if (OnTopLeftChanged) OnTopLeftChanged(Emetteur());
}
void TVyxCustomList::LargeursColonnesChangees() {
    MettreAJourBarres();
    AvantEvenementDisposition();
    if (OnColWidthsChanged) OnColWidthsChanged(Emetteur());
}
void TVyxCustomList::HauteursLignesChangees() {
    MettreAJourBarres();
    if (OnRowHeightsChanged) OnRowHeightsChanged(Emetteur());
}

// ---- Painting ---------------------------------------------------------------------------------

void TVyxCustomList::PeindreLignes(const Bande& b) {
    const bool fixe = b.etat & gdFixed;
    const int lv = (options_ & (fixe ? goFixedVertLine : goVertLine)) ? lineWidth_ : 0;
    const int lh = (options_ & (fixe ? goFixedHorzLine : goHorzLine)) ? lineWidth_ : 0;
    // The space of a line is kept whenever either kind of line is on, so both bands stay aligned.
    const int pasV = (options_ & (goFixedVertLine | goVertLine)) ? lineWidth_ : 0;
    const int pasH = (options_ & (goFixedHorzLine | goHorzLine)) ? lineWidth_ : 0;
    if (!pasV && !pasH) return;
    // A band that starts in the fixed rows stops at their end; one that starts lower goes on to
    // the last row.
    const int limiteLigne = b.premiereLigne < fixedRows_ ? fixedRows_ : rowCount_;
    // The end of the cells is measured first, so the lines stop with the last row or column
    // instead of crossing the empty area.
    int finY = b.debutY;
    for (int r = b.premiereLigne; r < limiteLigne && finY < b.finY; ++r) finY += LireHauteurLigne(r) + pasH;
    int finX = b.debutX;
    for (int c = b.premiereCol; c <= b.derniereCol && finX < b.finX; ++c) finX += LireLargeurCol(c) + pasV;
    finY = std::min(finY, b.finY);
    finX = std::min(finX, b.finX);
    // On a silver list, silver lines would vanish, so they turn grey.
    const TColor couleur = fixe ? clBlack : (ColorToRGB(color_) == clSilver ? clGray : clSilver);
    canvas_.Brush.Style = TBrushStyle::bsSolid;
    auto verticales = [&](int largeur) {
        int x = b.debutX;
        for (int c = b.premiereCol; c <= b.derniereCol && x < b.finX; ++c) {
            x += LireLargeurCol(c);
            canvas_.FillRect(Rect(x, b.debutY, x + largeur, finY));
            x += pasV;
        }
    };
    auto horizontales = [&](int hauteur) {
        int y = b.debutY;
        for (int r = b.premiereLigne; r < limiteLigne && y < b.finY; ++r) {
            y += LireHauteurLigne(r);
            canvas_.FillRect(Rect(b.debutX, y, finX, y + hauteur));
            y += pasH;
        }
    };
    // A space kept without its line shows the list's colour, never what was painted there before;
    // it goes first so that the lines which are on stay unbroken across it.
    canvas_.Brush.Color = color_;
    if (pasV && !lv) verticales(pasV);
    if (pasH && !lh) horizontales(pasH);
    canvas_.Brush.Color = couleur;
    if (lv) verticales(lv);
    if (lh) horizontales(lh);
}

void TVyxCustomList::PeindreBande(const Bande& b) {
    const int pasV = (options_ & (goFixedVertLine | goVertLine)) ? lineWidth_ : 0;
    const int pasH = (options_ & (goFixedHorzLine | goHorzLine)) ? lineWidth_ : 0;
    // The highlight colours are for the scrolling data cells; the other bands still receive the
    // selected state in what DessinerCellule is given.
    const bool defilante = !(b.etat & gdFixed) && b.premiereCol >= fixedCols_;
    const int limiteLigne = b.premiereLigne < fixedRows_ ? fixedRows_ : rowCount_;
    const bool creation = (vyxOptions_ & AvecCreation) != 0;
    bool annonce = false;
    int y = b.debutY;
    for (int row = b.premiereLigne; row < limiteLigne && y < b.finY; ++row) {
        const int h = LireHauteurLigne(row);
        const bool donnee = row >= fixedRows_;
        if (donnee) {
            const TListCoord cellule{b.premiereCol, row};
            // Before its first data row, a band has the owner save its position and go to that
            // row; each later row is an advance by one. These calls are made even for rows outside
            // the repaint area, or the owner's position would fall behind the row being drawn.
            if (!annonce) {
                annonce = true;
                if (SurSauverPointeurs) SurSauverPointeurs(Emetteur());
                if (SurAccederAuPremier) SurAccederAuPremier(Emetteur(), cellule);
            } else if (SurAvancer) {
                SurAvancer(Emetteur(), cellule);
            }
        }
        // Computed once per row, since each cell of the row shares it.
        const bool selectionnee = donnee && !(vyxOptions_ & SansSelection) && EstLigneSelectionnee(row - fixedRows_ + 1);
        const bool ligneCreation = creation && row == fixedRows_ - 1;
        int x = b.debutX;
        for (int col = b.premiereCol; col <= b.derniereCol && x < b.finX; ++col) {
            const int w = LireLargeurCol(col);
            TRect r = Bounds(x, y, w, h);
            // A cell outside the repaint area is skipped, but x still moves on below so that the
            // next cells keep their place.
            if (clip_.intersects(r.ToQRect())) {
                const TListVyxDrawState etat = b.etat | (selectionnee ? gdSelected : 0);
                TColor fond = b.fond;
                TColor texte = font_.Color();
                if (DefaulTVyxDrawing) {
                    canvas_.Font.Assign(font_);
                    if (selectionnee && defilante) {
                        fond = clHighlight;
                        texte = clHighlightText;
                    } else if (ligneCreation) {
                        fond = createColor_;
                    }
                    canvas_.Font.SetColor(texte);
                    canvas_.Brush.Style = TBrushStyle::bsSolid;
                    canvas_.Brush.Color = fond;
                    canvas_.FillRect(r);
                }
                // The cell being edited is left white behind the entry field unless the owner asks
                // to have it painted.
                if (TListCoord{col, row} == editedCell_ && !PeindreCelluleEditee) {
                    canvas_.Brush.Color = clWhite;
                    canvas_.FillRect(r);
                } else {
                    DessinerCellule(col, row, r, etat);
                }
                // Fixed cells get a light edge at the left and the top for a raised look.
                // EtendreCelluleFixe may change the rectangle first, so the edge follows it rather
                // than the bare cell.
                if (DefaulTVyxDrawing && Ctl3D && (b.etat & gdFixed) && !ligneCreation) {
                    canvas_.Brush.Color = clBtnHighlight;
                    TRect cel = Bounds(x, y, w, h);
                    EtendreCelluleFixe(col, row, cel);
                    if ((options_ & goFixedVertLine) || col == b.premiereCol)
                        canvas_.FillRect(Rect(cel.Left, cel.Top, cel.Left + 1, cel.Bottom));
                    canvas_.FillRect(Rect(cel.Left - 1, cel.Top, cel.Right, cel.Top + 1));
                }
                // The drawing of a cell may have changed the brush and font; they are set back
                // before the next one.
                canvas_.Brush.Style = TBrushStyle::bsSolid;
                canvas_.Brush.Color = fond;
                canvas_.Font.SetColor(texte);
            }
            x += w + pasV;
        }
        y += h + pasH;
    }
    // Runs only if the position was saved, so the two calls stay paired within a band.
    if (annonce && SurRestaurerPointeurs) SurRestaurerPointeurs(Emetteur());
}

void TVyxCustomList::Paint() {
    TInfosDessin i;
    CalculerInfosDessin(i);
    const int derniereDefilante = colCount_ - rightFixedCols_ - 1;
    const int xDefil = i.LimiteFixeX - pixelOffset_;
    const TColor fond = color_;
    // The grid is cut into bands: fixed corner, titles, left-fixed columns, data, then the
    // right-fixed title and columns. Each gives its column range, first row, pixel limits, state
    // and background, so the same two methods paint them all.
    const Bande bandes[6] = {
        {0, fixedCols_ - 1, 0, 0, 0, i.LimiteFixeX, i.LimiteFixeY, gdFixed, fixedColor_},
        {topLeft_.X, derniereDefilante, 0, xDefil, 0, i.LimiteDroite, i.LimiteFixeY, gdFixed, fixedColor_},
        {0, fixedCols_ - 1, topLeft_.Y, 0, i.LimiteFixeY, i.LimiteFixeX, i.HauteurClient, gdFixed, fixedColor_},
        {topLeft_.X, derniereDefilante, topLeft_.Y, xDefil, i.LimiteFixeY, i.LimiteDroite, i.HauteurClient, 0, fond},
        {i.PremiereColDroite, colCount_ - 1, 0, i.LimiteDroite, 0, i.LargeurClient, i.LimiteFixeY, gdFixed, fixedColor_},
        {i.PremiereColDroite, colCount_ - 1, topLeft_.Y, i.LimiteDroite, i.LimiteFixeY, i.LargeurClient, i.HauteurClient,
         gdFixed, fixedColor_},
    };
    // The last two bands exist only with right-fixed columns.
    const int nombreBandes = rightFixedCols_ > 0 ? 6 : 4;
    QPainter* p = canvas_.Painter();
    auto limiter = [&](int n) {
        if (!p) return;
        // The scrolling columns never spill over the fixed ones when shifted by the pixel offset.
        if (n == 1 || n == 3) p->setClipRect(QRect(i.LimiteFixeX, 0, std::max(0, i.LimiteDroite - i.LimiteFixeX), i.HauteurClient));
        else p->setClipping(false);
    };
    // The lines of all the bands go first and the cells afterwards, so what a cell draws over its
    // edge stays visible.
    for (int n = 0; n < nombreBandes; ++n) {
        limiter(n);
        PeindreLignes(bandes[n]);
    }
    for (int n = 0; n < nombreBandes; ++n) {
        limiter(n);
        PeindreBande(bandes[n]);
    }
    if (p) p->setClipping(false);
    canvas_.Brush.Style = TBrushStyle::bsSolid;
    canvas_.Brush.Color = fond;
    // The area right of the last column and below the last row belongs to no band and has to be
    // filled here, as Qt does not erase it.
    if (i.EtendueX < i.LimiteDroite) canvas_.FillRect(Rect(i.EtendueX, 0, i.LimiteDroite, i.EtendueY));
    if (i.EtendueY < i.HauteurClient) canvas_.FillRect(Rect(0, i.EtendueY, i.LargeurClient, i.HauteurClient));
    // The moving line of a column being resized or of a row or column being moved.
    if (p && gridState_ != 0) {
        p->save();
        // Combining with white inverts what is beneath, so the moving line shows on any
        // background. Each mouse move repaints the viewport, which removes the former line.
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen pen(Qt::white);
        pen.setStyle(Qt::DotLine);
        pen.setWidth(gridState_ == 3 ? 1 : 5);
        p->setPen(pen);
        if (gridState_ == 4) p->drawLine(0, movePos_, i.LargeurClient, movePos_);
        else if (gridState_ == 5) p->drawLine(movePos_, 0, movePos_, i.HauteurClient);
        else p->drawLine(sizingPos_, 0, sizingPos_, i.HauteurClient);
        p->restore();
    }
}

// ---- Scrolling --------------------------------------------------------------------------------

TListCoord TVyxCustomList::HautGaucheMax() const {
    TInfosDessin i;
    CalculerInfosDessin(i);
    TListCoord m{fixedCols_, fixedRows_};
    const int zoneY = i.HauteurClient - i.LimiteFixeY;
    if (rowCount_ > fixedRows_) {
        int r = rowCount_ - 1;
        int h = LireHauteurLigne(r) + i.LigneH;
        while (r > fixedRows_ && h + LireHauteurLigne(r - 1) + i.LigneH <= zoneY) {
            --r;
            h += LireHauteurLigne(r) + i.LigneH;
        }
        m.Y = r;
    }
    const int zoneX = i.LimiteDroite - i.LimiteFixeX;
    const int derniere = colCount_ - rightFixedCols_ - 1;
    if (derniere >= fixedCols_) {
        int c = derniere;
        int w = LireLargeurCol(c) + i.LigneV;
        while (c > fixedCols_ && w + LireLargeurCol(c - 1) + i.LigneV <= zoneX) {
            --c;
            w += LireLargeurCol(c) + i.LigneV;
        }
        m.X = c;
    }
    return m;
}

void TVyxCustomList::MettreAJourBarres() {
    // Changing a range can show or hide a bar, which resizes the viewport and comes back here; the
    // flag makes that inner call return at once.
    static thread_local bool enCours = false;
    if (enCours) return;
    enCours = true;
    const TListCoord max = HautGaucheMax();
    // Signals stay on: the scroll area shows and hides its bars on the range's change.
    auto regler = [](QScrollBar* b, int maximum, int valeur, int page) {
        b->setRange(0, maximum);
        b->setPageStep(std::max(1, page));
        b->setSingleStep(1);
        b->setValue(valeur);
    };
    // Scales a position to the bar's range: with 1 as the first row, 6 as the furthest and 3 on
    // top, (3 - 1) * 32767 / 5 = 13106. The product is made in 64 bits so that many rows do not
    // overflow it.
    auto pouce = [](int64_t valeur, int64_t premier, int64_t plusGrand) {
        if (plusGrand <= premier) return 0;
        return static_cast<int>(std::clamp<int64_t>((valeur - premier) * kThumb / (plusGrand - premier), -kThumb, kThumb));
    };
    const bool barreV = scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth;
    const bool barreH = scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth;
    // When the view has grown, the top row may be further down than needed; it is pulled back so
    // that no empty space opens under the last row.
    if (topLeft_.Y > max.Y && max.Y >= fixedRows_) topLeft_.Y = max.Y;
    if (topLeft_.X > max.X && max.X >= fixedCols_) topLeft_.X = max.X;
    const int64_t donnees = std::max(1, rowCount_ - fixedRows_);
    const int visibles = std::max(1, max.Y > fixedRows_ ? VisibleRowCount() : 1);
    regler(verticalScrollBar(), barreV && max.Y > fixedRows_ ? kThumb : 0, pouce(topLeft_.Y, fixedRows_, max.Y),
           static_cast<int>(std::min<int64_t>(kThumb, kThumb * visibles / donnees)));
    // A single column cannot scroll by columns, so its bar moves by pixels over the part that is
    // wider than the view.
    if (colCount_ == 1) {
        const int etendue = std::max(0, LireLargeurCol(0) - LargeurClient());
        pixelOffset_ = std::clamp(pixelOffset_, 0, etendue);
        regler(horizontalScrollBar(), barreH ? etendue : 0, pixelOffset_, LargeurClient());
    } else {
        pixelOffset_ = 0;
        regler(horizontalScrollBar(), barreH && max.X > fixedCols_ ? kThumb : 0, pouce(topLeft_.X, fixedCols_, max.X), kThumb / 8);
    }
    enCours = false;
}

void TVyxCustomList::Defiler(int dx, int dy, const TInfosDessin& i) {
    const bool enfants = std::any_of(viewport()->children().begin(), viewport()->children().end(),
                                     [](QObject* o) { return o->isWidgetType(); });
    // Scrolling a part of a widget does not move its children in Qt, so with an entry field or
    // another child present the whole view is repainted.
    if (enfants) {
        viewport()->update();
        return;
    }
    const int zoneX = i.LimiteDroite - i.LimiteFixeX;
    const int zoneY = i.HauteurClient - i.LimiteFixeY;
    // When the move is as large as the zone, no pixel of it can be used again.
    if (std::abs(dx) >= zoneX || std::abs(dy) >= zoneY) {
        viewport()->update();
        return;
    }
    // Vertical scrolling takes the fixed columns along and leaves the titles; horizontal scrolling
    // takes the titles along and leaves the fixed columns.
    if (dy) viewport()->scroll(0, dy, QRect(0, i.LimiteFixeY, i.LargeurClient, zoneY));
    if (dx) viewport()->scroll(dx, 0, QRect(i.LimiteFixeX, 0, zoneX, i.HauteurClient));
}

// Brings the wish inside the limits, then announces, changes and draws in that order. Callers may
// pass a cell beyond either end, and a move that leads nowhere raises no event.
void TVyxCustomList::ChangerHautGauche(TListCoord nouveau) {
    const TListCoord max = HautGaucheMax();
    nouveau.X = std::clamp(nouveau.X, fixedCols_, std::max(fixedCols_, max.X));
    nouveau.Y = std::clamp(nouveau.Y, fixedRows_, std::max(fixedRows_, max.Y));
    if (nouveau == topLeft_) return;
    AvantHautGaucheChange(topLeft_, nouveau);
    TInfosDessin avant;
    CalculerInfosDessin(avant);
    // Pixel distances, counted only as far as the scrolling area reaches.
    auto distance = [](int de, int a, int limite, auto taille) {
        // The pixels move against the scrolling: from row 3 to row 5 with rows of 20, the result
        // is -40. Adding stops once the limit is passed, since Defiler then repaints everything,
        // which keeps a long jump short.
        const int sens = a > de ? 1 : -1;
        int d = 0;
        for (int n = std::min(de, a); n < std::max(de, a) && d <= limite; ++n) d += taille(n);
        return -sens * d;
    };
    const int dy = distance(topLeft_.Y, nouveau.Y, avant.HauteurClient,
                            [&](int r) { return LireHauteurLigne(r) + avant.LigneH; });
    const int dx = distance(topLeft_.X, nouveau.X, avant.LargeurClient,
                            [&](int c) { return LireLargeurCol(c) + avant.LigneV; });
    // The distances above use the old position and the old geometry, so they must be computed
    // before this assignment.
    topLeft_ = nouveau;
    MettreAJourBarres();
    Defiler(dx, dy, avant);
    HautGaucheChange();
}

void TVyxCustomList::ActionBarre(Qt::Orientation o, int action) {
    // An entry field must stay over its cell, so scrolling is refused during an entry and the bar
    // goes back to its place.
    if (editRoutineRunning_) {
        MettreAJourBarres();
        return;
    }
    const TListCoord max = HautGaucheMax();
    QScrollBar* barre = o == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    if (o == Qt::Horizontal && colCount_ == 1) {
        // One arrow step moves by the width of a "0", and by 1 pixel at least.
        const int ligne = std::max(1, canvas_.TextWidth("0"));
        const int etendue = std::max(0, LireLargeurCol(0) - LargeurClient());
        int d = pixelOffset_;
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: d += ligne; break;
            case QAbstractSlider::SliderSingleStepSub: d -= ligne; break;
            case QAbstractSlider::SliderPageStepAdd: d += LargeurClient(); break;
            case QAbstractSlider::SliderPageStepSub: d -= LargeurClient(); break;
            case QAbstractSlider::SliderToMinimum: d = 0; break;
            case QAbstractSlider::SliderToMaximum: d = etendue; break;
            case QAbstractSlider::SliderMove:
            case QAbstractSlider::SliderNoAction: d = barre->sliderPosition(); break;
            default: break;
        }
        d = std::clamp(d, 0, etendue);
        if (d != pixelOffset_) {
            pixelOffset_ = d;
            viewport()->update();
        }
    } else {
        const bool vertical = o == Qt::Vertical;
        const int premier = vertical ? fixedRows_ : fixedCols_;
        const int plusGrand = vertical ? max.Y : max.X;
        const int actuel = vertical ? topLeft_.Y : topLeft_.X;
        const int page = std::max(1, vertical ? VisibleRowCount() : VisibleColCount());
        int n = actuel;
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: n = actuel + 1; break;
            case QAbstractSlider::SliderSingleStepSub: n = actuel - 1; break;
            case QAbstractSlider::SliderPageStepAdd: n = actuel + page; break;
            case QAbstractSlider::SliderPageStepSub: n = actuel - page; break;
            case QAbstractSlider::SliderToMinimum: n = premier; break;
            case QAbstractSlider::SliderToMaximum: n = plusGrand; break;
            case QAbstractSlider::SliderMove:
                // Without thumb tracking nothing scrolls during the drag; the release comes in as
                // SliderNoAction and does it.
                if (!(options_ & goThumbTracking)) return;
                [[fallthrough]];
            case QAbstractSlider::SliderNoAction:
                // The reverse of the scaling in MettreAJourBarres, rounded down. With rows 1 to 6,
                // position 16384 gives 16384 * 5 / 32767 = 2, so row 3.
                n = premier + static_cast<int>(static_cast<int64_t>(barre->sliderPosition()) * (plusGrand - premier) / kThumb);
                break;
            default: break;
        }
        ChangerHautGauche(vertical ? TListCoord{topLeft_.X, n} : TListCoord{n, topLeft_.Y});
    }
    MettreAJourBarres();
    // The thumb shows where the list stands, not where the bar proposed.
    const QSignalBlocker bloc(barre);
    barre->setSliderPosition(barre->value());
    if (!(vyxOptions_ & AvecModification) && CanFocus()) SetFocus();
}

// One wheel event moves one row whatever its size; the sign alone counts, negative being
// downwards.
void TVyxCustomList::Roulette(int delta) {
    const TListCoord max = HautGaucheMax();
    if (delta < 0 && topLeft_.Y < max.Y) ChangerHautGauche({topLeft_.X, topLeft_.Y + 1});
    else if (delta > 0 && topLeft_.Y > fixedRows_) ChangerHautGauche({topLeft_.X, topLeft_.Y - 1});
}

// Scrolls just enough: a cell before the view becomes the first one, and a cell after it becomes
// the last one that fits whole. A fixed cell is treated as the first scrolling one.
void TVyxCustomList::RendreVisible(TListCoord c) {
    TInfosDessin i;
    CalculerInfosDessin(i);
    TListCoord t = topLeft_;
    const int col = std::max(c.X, fixedCols_);
    const int row = std::max(c.Y, fixedRows_);
    if (col < topLeft_.X) t.X = col;
    else if (col > i.DerniereColComplete && col < colCount_ - rightFixedCols_) {
        int w = LireLargeurCol(col) + i.LigneV;
        int x = col;
        // Goes back over the columns before the target while they fit together, which leaves the
        // target at the right edge.
        while (x > fixedCols_ && w + LireLargeurCol(x - 1) + i.LigneV <= i.LimiteDroite - i.LimiteFixeX) {
            --x;
            w += LireLargeurCol(x) + i.LigneV;
        }
        t.X = x;
    }
    if (row > i.DerniereLigneComplete) {
        int h = LireHauteurLigne(row) + i.LigneH;
        int y = row;
        while (y > fixedRows_ && h + LireHauteurLigne(y - 1) + i.LigneH <= i.HauteurClient - i.LimiteFixeY) {
            --y;
            h += LireHauteurLigne(y) + i.LigneH;
        }
        t.Y = y;
    } else if (row < topLeft_.Y) {
        // With a creation row, a row that is just one above the top does not scroll the list; only
        // one further up does.
        if (!(vyxOptions_ & AvecCreation) || row < topLeft_.Y - 1) t.Y = row;
    }
    ChangerHautGauche(t);
}

void TVyxCustomList::DeplacerCourante(TListCoord c, bool montrer) {
    c.X = std::clamp(c.X, 0, std::max(0, colCount_ - 1));
    c.Y = std::clamp(c.Y, 0, std::max(0, rowCount_ - 1));
    // The same cell again raises no question and no repaint, but may still have to be scrolled
    // into view.
    if (c == current_) {
        if (montrer) RendreVisible(c);
        return;
    }
    // The overridable step may refuse the move; it is asked before anything has changed.
    if (!AutoriserSelectionCellule(c.X, c.Y)) return;
    InvaliderCellule(current_.X, current_.Y);
    current_ = c;
    InvaliderCellule(c.X, c.Y);
    if (montrer) RendreVisible(c);
}

// ---- Qt plumbing ------------------------------------------------------------------------------

bool TVyxCustomList::viewportEvent(QEvent* e) {
    switch (e->type()) {
        case QEvent::Paint: {
            QPainter p(viewport());
            // The canvas draws on this painter only during the event, and must be released by End
            // before the painter is destroyed at the end of the block.
            canvas_.Attach(&p);
            canvas_.Font.Assign(font_);
            clip_ = static_cast<QPaintEvent*>(e)->region();
            painting_ = true;
            // An exception from the owner's drawing code is caught in Guard, so the lines that
            // release the canvas still run.
            Guard([&] { Paint(); });
            painting_ = false;
            canvas_.End();
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Leave: {
            bool r = false;
            Guard([&] { r = ControlEvent(e, [this](QEvent* ev) { return QAbstractScrollArea::viewportEvent(ev); }); });
            return r;
        }
        case QEvent::Resize: {
            // The base class handles the new size first; the bars are computed from it.
            const bool r = QAbstractScrollArea::viewportEvent(e);
            MettreAJourBarres();
            return r;
        }
        default:
            return QAbstractScrollArea::viewportEvent(e);
    }
}

// Accepting the event keeps Qt from passing it on to the parent widget; the list's own handling
// starts in viewportEvent.
void TVyxCustomList::mousePressEvent(QMouseEvent* e) { e->accept(); }
void TVyxCustomList::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void TVyxCustomList::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }
void TVyxCustomList::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
void TVyxCustomList::wheelEvent(QWheelEvent* e) {
    Guard([&] { Roulette(e->angleDelta().y()); });
    e->accept();
}
// Bypasses the scroll area's own arrow and page keys, which would move the bars behind the list's
// back.
void TVyxCustomList::keyPressEvent(QKeyEvent* e) { e->ignore(); }

void TVyxCustomList::Resize() {
    MettreAJourBarres();
    TControlState::Resize();
}

void TVyxCustomList::DoExit() {
    viewport()->update();
    MasquerFantome();
    TControlState::DoExit();
}

// ---- Hints and ghost --------------------------------------------------------------------------

void TVyxCustomList::SuspendreBulles() {
    // A second call must not run on, or it would save the false just set and the hints would never
    // come back.
    if (hintsSuspended_) return;
    hintsSuspended_ = true;
    savedShowHint_ = ShowHint;
    ShowHint = false;
    QToolTip::hideText();
}

void TVyxCustomList::ReprendreBulles() {
    if (!hintsSuspended_) return;
    hintsSuspended_ = false;
    ShowHint = savedShowHint_;
}

void TVyxCustomList::MasquerFantome() {
    // Called from many places, so it does nothing when neither a ghost nor a title hint is shown.
    if (!dragShown_ && !titleHintShown_) return;
    if (titleHintShown_) FinBulleTitre();
    dragShown_ = false;
    titleHintShown_ = false;
    if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
#ifdef TVL_AVEC_FANTOME
    LibererFantome();
#endif
    ReprendreBulles();
}

void TVyxCustomList::PlacerFantomeGlisser(int x, int y) {
#ifdef TVL_AVEC_FANTOME
    if (!Fantome) return;
    const QPoint g = viewport()->mapToGlobal(QPoint(x, y));
    const TPoint ecran{g.x(), g.y()};
    const bool dedans = x >= 0 && y >= 0 && x < Width() && y < Height();
    if (ShowVyxLigne && SurAccederInfoFantome) {
        const TListCoord c = CelluleSousSouris(x, y);
        // The owner is asked for a text only when the pointer enters another cell, not on each
        // mouse move.
        if (!(c == ghostCell_)) {
            ghostCell_ = c;
            std::string t = SurAccederInfoFantome(Emetteur(), c.X, c.Y);
            // Twelve spaces stand in for an empty text, so the ghost keeps a width.
            Fantome->SetCaption(t.empty() ? std::string(12, ' ') : t);
        }
        PlacerFantomeSurListe(ecran, {x, y}, Width(), Height());
    } else {
        // Outside the list the colour tells what a release would do: red when it removes, green
        // otherwise. The owner may replace both colours.
        TColor fondCouleur = dedans ? clNavy : (EtatSaisie == esSuppression ? clRed : clGreen);
        TColor forme = clWhite;
        if (SurAccederCouleursFantome) SurAccederCouleursFantome(Emetteur(), fondCouleur, forme);
        Fantome->SetColor(fondCouleur);
        Fantome->Font().SetColor(forme);
        Fantome->PoliceCanevas.SetColor(forme);
        PlacerFantome(ecran, false);
    }
    Fantome->Invalidate();
#else
    (void)x;
    (void)y;
#endif
}

// ---- Selection --------------------------------------------------------------------------------

void TVyxCustomList::InvaliderLignes(const LongSet& a, const LongSet& b) {
    TInfosDessin i;
    CalculerInfosDessin(i);
    // Only the rows on screen can need a repaint: walk the visible ones.
    for (int row = topLeft_.Y; row <= i.DerniereLigneVisible; ++row) {
        uint32_t p;
        const uint32_t d = static_cast<uint32_t>(row - fixedRows_ + 1);
        // A row is repainted if it is in exactly one of the two sets, that is, if its state has
        // changed.
        if (LongSetChercher(d, a, p) != LongSetChercher(d, b, p)) InvaliderLigne(row);
    }
}

// Runs a change of the selection between a copy and a comparison, then raises the events once
// however many rows changed. Changes made outside it neither repaint nor tell the owner.
void TVyxCustomList::ChangerSelection(const std::function<void()>& changement) {
    LongSet avant{};
    LongSetCopier(selection_, avant);
    changement();
    InvaliderLignes(avant, selection_);
    LongSetLiberer(avant);
    if (SurSelection) SurSelection(Emetteur());
    if (SurAfficherInfos) SurAfficherInfos(Emetteur());
}

void TVyxCustomList::SelectionnerSeule(int row) {
    if (row < fixedRows_ || row >= rowCount_) return;
    // The owner is asked before the old selection is emptied, so a refusal leaves it whole. The
    // question names a scrolling column even if the current one is fixed.
    if (!PeutSelectionner({std::max(current_.X, fixedCols_), row})) return;
    ChangerSelection([&] {
        LongSetVider(selection_);
        SelectionnerLigne(row - fixedRows_ + 1);
    });
}

void TVyxCustomList::BasculerLigne(int row) {
    const int d = row - fixedRows_ + 1;
    // Taking a row out needs no permission; adding one does.
    if (EstLigneSelectionnee(d)) {
        ChangerSelection([&] { DeselectionnerLigne(d); });
    } else if (PeutSelectionner({std::max(current_.X, fixedCols_), row})) {
        ChangerSelection([&] { SelectionnerLigne(d); });
    }
}

void TVyxCustomList::SelectionnerPlage(int row) {
    const int d = row - fixedRows_ + 1;
    // There is nothing to extend without a selection, and a press on a selected row changes
    // nothing.
    if (selection_.Nombre == 0 || EstLigneSelectionnee(d)) return;
    const int premiere = LigneSelectionnee(1);
    const int derniere = LigneSelectionnee(NombreLignesSelectionnees());
    // With rows 3 to 5 selected, a press on 8 gives 3 to 8 and one on 1 gives 1 to 5. With 3 and 7
    // selected, a press on 5 gives 5 to 7.
    const int de = d > derniere ? premiere : d;
    const int a = d > derniere ? d : derniere;
    const int col = std::max(current_.X, fixedCols_);
    ChangerSelection([&] {
        LongSetVider(selection_);
        // The range is rebuilt row by row, so rows the owner refuses are left out as gaps.
        for (int n = de; n <= a; ++n)
            if (PeutSelectionner({col, n + fixedRows_ - 1})) SelectionnerLigne(n);
    });
}

// ---- Mouse ------------------------------------------------------------------------------------

int TVyxCustomList::ColonneBordDeTitre(int x, int y, const TInfosDessin& i) const {
    if (y < 0 || y >= i.LimiteFixeY) return -1;
    // A thin line is hard to hit, so its zone is widened to 7 pixels around its middle: a 1-pixel
    // line at 100 answers from 97 to 103. A line of 7 pixels or more is its own zone.
    const int large = i.LigneV >= 7;
    int bord = i.LimiteFixeX - pixelOffset_;
    for (int c = topLeft_.X; c < colCount_ - rightFixedCols_ && bord < i.LimiteDroite; ++c) {
        bord += LireLargeurCol(c);
        const int debut = large ? bord : bord + i.LigneV / 2 - 3;
        const int fin = large ? bord + i.LigneV : bord + i.LigneV / 2 + 4;
        if (x >= debut && x < fin) return c;
        bord += i.LigneV;
    }
    return -1;
}

// Click is raised by the press on a data cell, not by the release.
void TVyxCustomList::Click() {}

// Goes through the possible meanings of a press in a fixed order, and the first that applies takes
// it. An open entry comes before all else, and the column edge before the title cell it lies on.
void TVyxCustomList::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (titleHintShown_ && b == TMouseButton::mbLeft) return;
    // 1. An entry in progress takes the press.
    if (ChampSimpleOuvert()) {
        // This press only ends the entry; it selects nothing, so the user sees the result before
        // acting again.
        TerminerChampSimple();
        return;
    }
    if (TesterChampSaisieActif() || editRoutineRunning_) {
        if (CanFocus()) SetFocus();
        return;
    }
    // 2.
    prefix_.clear();
    if (CanFocus()) SetFocus();
    // If another control of the window still holds the focus, the press is dropped and the
    // selection stays as it is.
    if (QWidget* f = window()->focusWidget(); f && f != this && f != viewport()) return;
    if (b == TMouseButton::mbRight) {
        DebutBulleTitre(x, y);
        TControlState::MouseDown(b, s, x, y);
        return;
    }
    if (b != TMouseButton::mbLeft) {
        TControlState::MouseDown(b, s, x, y);
        return;
    }
    TInfosDessin i;
    CalculerInfosDessin(i);
    // 3. Column resizing.
    if (options_ & goColSizing) {
        const int c = ColonneBordDeTitre(x, y, i);
        if (c >= 0) {
            TRect r;
            CalculerRectangleCellule(c, 0, r, i);
            gridState_ = 3;
            sizingIndex_ = c;
            // Keeps the distance between the pointer and the column's edge, so the edge does not
            // jump when it is caught a few pixels aside.
            sizingOfs_ = r.Right - x;
            sizingPos_ = x + sizingOfs_;
            viewport()->update();
            TControlState::MouseDown(b, s, x, y);
            return;
        }
    }
    // 4.
    const TListCoord cell = CalculerCelluleDuPoint(x, y, i);
    if (cell.X < 0 || y >= i.EtendueY) return;
    const bool donnee = cell.Y >= fixedRows_;
    const bool mod = s & (ssShift | ssCtrl | ssAlt);
    // 5. Double click: modification entry.
    if ((s & ssDouble) && (vyxOptions_ & AvecModification) && Editable && !mod && donnee) {
        if (!EstLigneSelectionnee(cell.Y - fixedRows_ + 1)) SelectionnerSeule(cell.Y);
        DemarrerModification(cell.X, cell.Y);
        return;
    }
    // 6. Creation row.
    if ((vyxOptions_ & AvecCreation) && Editable && cell.Y == fixedRows_ - 1) {
        DemarrerCreation();
        return;
    }
    // 7. Row and column moving.
    if (donnee && cell.X < fixedCols_ && (options_ & goRowMoving)) {
        gridState_ = 4;
        moveIndex_ = cell.Y;
        movePos_ = y;
        dragCell_ = cell; // released where pressed, nothing moves
        TControlState::MouseDown(b, s, x, y);
        return;
    }
    if (!donnee && cell.X >= fixedCols_ && (options_ & goColMoving)) {
        gridState_ = 5;
        moveIndex_ = cell.X;
        movePos_ = x;
        dragCell_ = cell;
        TControlState::MouseDown(b, s, x, y);
        return;
    }
    // 8. A data cell.
    if (donnee) {
        EtatSaisie = 0;
        // A press on a data cell leaves the editing state that an entry without columns may have
        // set.
        options_ = static_cast<TListOptions>((options_ & ~goEditing) | goRangeSelect);
        // Ctrl with Alt starts a move and must be tested before Ctrl alone, which toggles a row.
        if ((s & ssCtrl) && (s & ssAlt)) {
            if (vyxOptions_ & AvecDeplacement) {
                EtatSaisie = esDeplacement;
                dragPoint_ = ClientToScreen({x, y});
                dragCell_ = cell;
                dragTimer_ = std::make_unique<TTimer>();
                // The drag starts almost at once here, since the two keys already make the
                // intention plain.
                dragTimer_->SetInterval(10);
                dragTimer_->OnTimer = [this](TObject*) { DemarrerGlisser(); };
            }
        } else if ((s & ssShift) && (vyxOptions_ & AvecMultiSelec)) {
            SelectionnerPlage(cell.Y);
        } else if (((s & ssCtrl) || (vyxOptions_ & AvecToggle)) &&
                   ((vyxOptions_ & AvecMultiSelec) || EstLigneSelectionnee(cell.Y - fixedRows_ + 1))) {
            BasculerLigne(cell.Y);
        } else {
            SelectionnerSeule(cell.Y);
            if (Editable && (vyxOptions_ & AvecSuppression)) {
                EtatSaisie = esSuppression;
                dragPoint_ = ClientToScreen({x, y});
                dragCell_ = cell;
                dragTimer_ = std::make_unique<TTimer>();
                // A press may be a plain selection, so the drag waits for 400 ms or for a move of
                // more than 5 pixels, whichever comes first.
                dragTimer_->SetInterval(400);
                dragTimer_->OnTimer = [this](TObject*) { DemarrerGlisser(); };
            }
        }
        // The current cell follows the press without scrolling, so the list does not shift under
        // the pointer.
        DeplacerCourante({std::max(cell.X, fixedCols_), cell.Y}, false);
        TControlState::Click();
    }
    // 9.
    TControlState::MouseDown(b, s, x, y);
}

void TVyxCustomList::DemarrerGlisser() {
    // Both the timer and a mouse move can start the drag; once one has done so, the other finds no
    // timer and stops here.
    if (!dragTimer_) return;
    dragTimer_.reset();
    const bool retrait = EtatSaisie == esSuppression;
    // The owner is asked when the drag starts rather than at the press; after a refusal the
    // release is an ordinary one.
    if (retrait ? !PeutSupprimer(dragCell_) : !PeutDeplacer(dragCell_)) {
        EtatSaisie = 0;
        return;
    }
    SuspendreBulles();
    dragShown_ = true;
    ghostCell_ = {-1, -1};
#ifdef TVL_AVEC_FANTOME
    LibererFantome();
    TApparenceListe a;
    a.police.Assign(canvas_.Font);
    a.pinceau = canvas_.Brush;
    a.crayon = canvas_.Pen;
    a.largeurColonneDefaut = defaultColWidth_;
    a.hauteurLigneDefaut = defaultRowHeight_;
    a.retraitEnCours = retrait;
    CreerFantomeListe(a);
    std::string t = SurAccederInfoFantome ? SurAccederInfoFantome(Emetteur(), dragCell_.X, dragCell_.Y) : std::string();
    Fantome->SetCaption(t.empty() ? std::string(12, ' ') : t);
    // The caption for the cell pressed has just been set, so the first placing does not ask for it
    // again.
    ghostCell_ = dragCell_;
    const TPoint p = ScreenToClient(dragPoint_);
    PlacerFantomeGlisser(p.X, p.Y);
    Fantome->Show();
#endif
}

void TVyxCustomList::AnnulerGlisser() { dragTimer_.reset(); }

void TVyxCustomList::MouseMove(TShiftState s, int x, int y) {
    TInfosDessin i;
    CalculerInfosDessin(i);
    if (gridState_ == 3) {
        sizingPos_ = x + sizingOfs_;
        viewport()->update();
    } else if (gridState_ == 4 || gridState_ == 5) {
        // The pointer is brought back into the data area, so dragging past an edge still points to
        // the nearest cell there.
        const TListCoord c = CalculerCelluleDuPoint(std::clamp(x, i.LimiteFixeX, i.LargeurClient - 1),
                                                    std::clamp(y, i.LimiteFixeY, i.HauteurClient - 1), i);
        if (gridState_ == 4 && c.Y >= fixedRows_) {
            TRect r;
            CalculerRectangleCellule(c.X, c.Y, r, i);
            // The mark goes after the target when moving down and before it when moving up, which
            // is where the row will land.
            movePos_ = c.Y > moveIndex_ ? r.Bottom : r.Top;
            dragCell_.Y = c.Y;
        } else if (gridState_ == 5 && c.X >= fixedCols_) {
            TRect r;
            CalculerRectangleCellule(c.X, c.Y, r, i);
            movePos_ = c.X > moveIndex_ ? r.Right : r.Left;
            dragCell_.X = c.X;
        }
        viewport()->update();
    } else if (dragTimer_ && (s & ssLeft)) {
        const TPoint p = ClientToScreen({x, y});
        // Screen coordinates are used, as for the point kept at the press; a tremble of 5 pixels
        // or less does not start a drag.
        if (std::abs(p.X - dragPoint_.X) > 5 || std::abs(p.Y - dragPoint_.Y) > 5) DemarrerGlisser();
    } else if (dragShown_) {
        PlacerFantomeGlisser(x, y);
    } else {
        if (options_ & goColSizing) {
            const bool bord = ColonneBordDeTitre(x, y, i) >= 0;
            viewport()->setCursor(bord ? Screen().Cursor(crHSplit) : Screen().Cursor(cursor_));
            if (!bord) viewport()->unsetCursor();
        }
        MouvementBulleTitre(s, x, y);
    }
    TControlState::MouseMove(s, x, y);
}

// Ends the move of a row or a column, from the index kept at the press to the last one pointed to.
// The state is cleared before the events, so a repaint they cause no longer shows the moving line.
void TVyxCustomList::FinDeplacementLigneColonne(int, int) {
    const int de = moveIndex_;
    const bool lignes = gridState_ == 4;
    const int a = lignes ? dragCell_.Y : dragCell_.X;
    gridState_ = 0;
    viewport()->update();
    if (a == de || a < 0) return;
    if (lignes) DeplacerDansTableau(rowHeights_, de, a, rowCount_, defaultRowHeight_);
    else DeplacerDansTableau(colWidths_, de, a, colCount_, defaultColWidth_);
    // The current cell follows the move.
    int& courant = lignes ? current_.Y : current_.X;
    // The current cell stays on the same content. Moving 2 to 5 turns a current 4 into 3, and
    // moving 5 to 2 turns it into 5; outside the range it does not change.
    if (courant == de) courant = a;
    else if (de < courant && courant <= a) --courant;
    else if (a <= courant && courant < de) ++courant;
    if (lignes) {
        LigneDeplacee(de, a);
    } else {
        ColonneDeplacee(de, a);
        LargeursColonnesChangees();
    }
}

void TVyxCustomList::DeplacerDansTableau(std::vector<int>& t, int from, int to, int nombre, int) {
    // An empty array means equal sizes, so there is nothing to move.
    if (t.empty() || from >= nombre || to >= nombre) return;
    // After the removal the later entries have slid down by one, so inserting at the index to
    // gives the final place in both directions: moving 0 to 2 in {a, b, c} gives {b, c, a}.
    const int v = t[from];
    t.erase(t.begin() + from);
    t.insert(t.begin() + to, v);
}

void TVyxCustomList::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    if (gridState_ == 3) {
        gridState_ = 0;
        TInfosDessin i;
        CalculerInfosDessin(i);
        TRect r;
        CalculerRectangleCellule(sizingIndex_, 0, r, i);
        const int w = sizingPos_ - r.Left;
        viewport()->update();
        // A width of 1 or less is dropped and the column keeps its size; anything else is still
        // raised to the minimum by EcrireLargeurCol.
        if (w > 1) EcrireLargeurCol(sizingIndex_, w);
    } else if (gridState_ == 4 || gridState_ == 5) {
        FinDeplacementLigneColonne(x, y);
    } else if (dragShown_) {
        const bool deplacement = EtatSaisie == esDeplacement;
        // Cleared before the owner is called, so that an invalidation from its handler does not
        // try to take the ghost down again.
        dragShown_ = false;
#ifdef TVL_AVEC_FANTOME
        LibererFantome();
#endif
        ReprendreBulles();
        if (deplacement) Deplacement(b, s, x, y);
        else if (x < 0 || y < 0 || x >= Width() || y >= Height()) Suppression();
        EtatSaisie = 0;
    } else if (dragTimer_) {
        // Released before the drag began: the press was a simple click, and the timer must not
        // fire later.
        AnnulerGlisser();
    }
    TControlState::MouseUp(b, s, x, y);
}

void TVyxCustomList::MouseLeave() { TControlState::MouseLeave(); }

// ---- Keyboard ---------------------------------------------------------------------------------

bool TVyxCustomList::WantKey(uint16_t key, TShiftState) {
    // Tab and Enter stay in the list only with the matching option; otherwise they keep their
    // usual role in the window.
    if (key == VK_TAB) return (options_ & goTabs) != 0;
    if (key == VK_RETURN) return (options_ & goEditing) != 0;
    return false;
}

void TVyxCustomList::KeyDown(uint16_t& key, TShiftState s) {
    TControlState::KeyDown(key, s);
    const bool ctrl = s & ssCtrl;
    if (key == VK_DELETE) {
        // a read-only list, or one whose options take no removal, removes nothing, whatever its owner
        // would do with the row: the key removes as the drag out of the list does
        if (Editable && (vyxOptions_ & AvecSuppression) && selection_.Nombre > 0) {
            // The question about removal names the first selected row, though several may be
            // selected; Suppression is then raised once.
            const TListCoord c{fixedCols_, LigneSelectionnee(1) + fixedRows_ - 1};
            if (PeutSupprimer(c)) Suppression();
        }
        return;
    }
    if (key == VK_ESCAPE) {
        // Escape during a creation tells the owner to show the selection again; the entry itself
        // is not ended here.
        if (PeutEditer() && EtatSaisie == esCreation) {
            if (SurSelection) SurSelection(Emetteur());
            if (SurAfficherInfos) SurAfficherInfos(Emetteur());
        }
        return;
    }
    const bool navigation = key == VK_PRIOR || key == VK_NEXT || key == VK_END || key == VK_HOME || key == VK_UP || key == VK_DOWN;
    if (!navigation || rowCount_ <= fixedRows_) return;
    TInfosDessin i;
    CalculerInfosDessin(i);
    const int premiere = fixedRows_;
    const int derniere = rowCount_ - 1;
    // The arrows start from the first selected row, and from the current cell when nothing is
    // selected.
    const int reference = selection_.Nombre > 0 ? LigneSelectionnee(1) + fixedRows_ - 1 : current_.Y;
    TListCoord cible = current_;
    TListCoord haut = topLeft_;
    const int page = std::max(1, VisibleRowCount());
    // With Ctrl the keys move the current cell or the view and leave the selection alone; without
    // it they select a row.
    if (ctrl) {
        switch (key) {
            case VK_PRIOR: cible.Y = topLeft_.Y; break;
            case VK_NEXT: cible.Y = i.DerniereLigneComplete; break;
            case VK_END: cible = {colCount_ - 1, derniere}; break;
            case VK_HOME: cible = {fixedCols_, premiere}; break;
            case VK_UP: haut.Y = topLeft_.Y - 1; break;
            case VK_DOWN: haut.Y = topLeft_.Y + 1; break;
            default: break;
        }
    } else {
        int row = reference;
        switch (key) {
            case VK_PRIOR: row = std::max(premiere, reference - page); break;
            case VK_NEXT: row = std::min(derniere, reference + page); break;
            case VK_END: row = derniere; break;
            case VK_HOME: row = premiere; break;
            case VK_UP: row = reference > premiere ? reference - 1 : reference; break;
            // With nothing selected, the first Down selects the reference row itself instead of
            // the one after it.
            case VK_DOWN: row = (reference < derniere && selection_.Nombre > 0) ? reference + 1 : reference; break;
            default: break;
        }
        row = std::clamp(row, premiere, derniere);
        prefix_.clear();
        SelectionnerSeule(row);
        // A row out of view becomes the top row; ChangerHautGauche limits it near the end of the
        // list.
        if (row < topLeft_.Y || row > i.DerniereLigneComplete) haut.Y = row;
        cible.Y = row;
    }
    ChangerHautGauche(haut);
    cible.X = std::clamp(cible.X, 0, colCount_ - 1);
    cible.Y = std::clamp(cible.Y, 0, rowCount_ - 1);
    // While editing is allowed, a change of row alone does not move the current cell.
    if (cible.X != current_.X || (cible.Y != current_.Y && !PeutEditer())) {
        DeplacerCourante(cible, false);
        TControlState::Click();
    }
    if (CanFocus()) SetFocus();
    // Marks the key as used.
    key = 0;
}

void TVyxCustomList::KeyPress(char& key) {
    TControlState::KeyPress(key);
    if (key == '\r') {
        if (PeutEditer()) key = 0;
        return;
    }
    // Widened as unsigned so that accented letters are not negative, which isalnum does not
    // accept.
    const auto k = static_cast<unsigned char>(key);
    const bool lettre = std::isalnum(k) || (k >= 0xC0 && k != 0xD7 && k != 0xF7) || k == ' ' || k == 8;
    if (!lettre || !SurParseur) return;
    const int64_t maintenant = HorlogeListes();
    // A pause of more than a second starts a new search. Typing "d" then "u" quickly looks for
    // "du"; after a pause it looks for "u".
    if (maintenant - lastKeyTime_ > 1000) prefix_.clear();
    if (k == 8) {
        // Backspace takes the last character off; past 20 characters a further one is ignored, but
        // the search still runs.
        if (!prefix_.empty()) prefix_.pop_back();
    } else if (prefix_.size() < 20) {
        prefix_.push_back(key);
    }
    lastKeyTime_ = maintenant;
    key = 0;
    // The owner turns the prefix into a data row counted from 1, a negative answer meaning no
    // match.
    const int ligne = SurParseur(Emetteur(), prefix_);
    if (ligne < 0 || rowCount_ <= fixedRows_) return;
    const int row = std::clamp(ligne + fixedRows_ - 1, fixedRows_, rowCount_ - 1);
    const int reference = selection_.Nombre > 0 ? LigneSelectionnee(1) + fixedRows_ - 1 : current_.Y;
    // The search already stands on this row, so it is not selected again and no event is raised.
    if (row == reference && selection_.Nombre > 0) return;
    SelectionnerSeule(row);
    TInfosDessin i;
    CalculerInfosDessin(i);
    if (row < topLeft_.Y || row > i.DerniereLigneComplete) ChangerHautGauche({topLeft_.X, row});
    DeplacerCourante({current_.X, row}, false);
}

// ---- Entries ----------------------------------------------------------------------------------

void TVyxCustomList::AppelerEdition(int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const TListCoord avant = editedCell_;
    editedCell_ = {col, row};
    editRoutineRunning_ = true;
    ++RoutinesEditionListesEnCours;
    SuspendreBulles();
    InvaliderCellule(col, row);
    // Shared by both ways out, so an exception cannot leave the list blocked or the counter
    // raised.
    auto defaire = [&] {
        editedCell_ = avant;
        editRoutineRunning_ = false;
        --RoutinesEditionListesEnCours;
        ReprendreBulles();
        InvaliderCellule(col, row);
    };
    try {
        EditerColonne(col, row, touche, continuer);
    } catch (...) {
        defaire();
        throw;
    }
    defaire();
}

void TVyxCustomList::DemarrerCreation() {
    const int rowCreation = fixedRows_ - 1;
    // The owner may refuse before any state has changed.
    if (!PeutCreer({current_.X, rowCreation})) return;
    const auto marquer = [this] { options_ = static_cast<TListOptions>((options_ & ~goRangeSelect) | goEditing); };
    const auto demarquer = [this] { options_ = static_cast<TListOptions>((options_ & ~goEditing) | goRangeSelect); };
    // Without entry columns the list only marks the creation state and raises Click, leaving the
    // entry to the owner; the state and the editing option stay set on return.
    if (NombreColonnesSaisie() == 0) {
        ChangerSelection([&] { LongSetVider(selection_); });
        EtatSaisie = esCreation;
        marquer();
        DeplacerCourante({current_.X, rowCreation}, false);
        TControlState::Click();
        return;
    }
    // The current cell travels along the creation row during the entry and is brought back here
    // after each record.
    const TListCoord retenue = current_;
    EtatSaisie = esCreation;
    marquer();
    const int n = NombreColonnesSaisie();
    // Each turn enters one record, and a finished record starts the next. The loop ends when the
    // entry is given up, when the owner steps back before the first column, when
    // SurTerminerCreation refuses, or when no column could be edited.
    for (;;) {
        ChangerSelection([&] { LongSetVider(selection_); });
        int k = 1;
        bool continuer = true;
        bool editee = false;
        while (continuer && k >= 1 && k <= n) {
            const int g = ColonneGrilleDeRang(k);
            if (g < 0 || !ColonneGrilleEditable(g)) {
                // A column that runs no routine has no key to interpret: go on to the next.
                ++k;
                continue;
            }
            TypeToucheDeValidation touche = tvRetour;
            DeplacerCourante({g, rowCreation}, true);
            AppelerEdition(g, rowCreation, touche, continuer);
            editee = true;
            if (!continuer) break;
            // By default Enter goes one column on and any other key stays on the same one; the
            // owner may change the step, even to a negative one.
            TListCoord decalage{touche == tvRetour ? 1 : 0, 0};
            if (SurContinuerEdition) SurContinuerEdition(this, {g, rowCreation}, touche, decalage);
            k += decalage.X;
        }
        // The counts may have changed during the entry, so the kept cell is brought inside the
        // grid first.
        DeplacerCourante({std::clamp(retenue.X, 0, colCount_ - 1), std::clamp(retenue.Y, 0, rowCount_ - 1)}, false);
        if (!editee || !continuer || k < 1) break;
        if (SurTerminerCreation && !SurTerminerCreation(this)) break;
    }
    if (SurTerminerEdition) SurTerminerEdition(this);
    EtatSaisie = 0;
    demarquer();
    InvaliderLigne(rowCreation);
}

// Edits a cell of an existing row, then goes from cell to cell as the validating key directs. It
// stops when the routine gives up, when the row under the entry has changed identity, or when no
// editable cell lies that way.
void TVyxCustomList::DemarrerModification(int col, int row) {
    if (!PeutModifier({col, row})) return;
    Modification();
    const auto demarquer = [this] { options_ = static_cast<TListOptions>((options_ & ~goEditing) | goRangeSelect); };
    EtatSaisie = esModification;
    options_ = static_cast<TListOptions>((options_ & ~goRangeSelect) | goEditing);
    if (NombreColonnesSaisie() == 0) {
        SelectionnerSeule(row);
        DeplacerCourante({col, row}, false);
        MontrerSelection();
        return;
    }
    if (ColonneGrilleEditable(col)) {
        for (;;) {
            DeplacerCourante({col, row}, true);
            TypeToucheDeValidation touche = tvRetour;
            bool continuer = true;
            // Validating may sort or reload the rows, and the same number may then name another
            // record. The identity is taken before and compared after, so the entry does not go on
            // in a row the user did not choose.
            const uint64_t identite = IdentiteLigne(*this, row - fixedRows_ + 1);
            AppelerEdition(col, row, touche, continuer);
            if (continuer && IdentiteLigne(*this, row - fixedRows_ + 1) != identite) continuer = false;
            if (!continuer) {
                if (SurTerminerEdition) SurTerminerEdition(this);
                break;
            }
            // The default rule, which the owner may replace.
            TListCoord d{0, 0};
            switch (touche) {
                case tvRetour: case tvFlecheBas: case tvPageBas: d = {0, 1}; break;
                case tvFlecheHaut: case tvPageHaut: d = {0, -1}; break;
                case tvTabulationArriere: case tvDebut: case tvFlecheGauche: d = {-1, 0}; break;
                case tvTabulationAvant: case tvFin: case tvFlecheDroite: d = {1, 0}; break;
                case tvAucune: default: d = {0, 0}; break;
            }
            if (SurContinuerEdition) SurContinuerEdition(this, {col, row}, touche, d);
            int c = col + d.X;
            const int r = row + d.Y;
            bool trouve = r >= fixedRows_ && r < rowCount_;
            // A step to the side skips columns that cannot be edited, in the same direction. With
            // column 2 locked, going right from 1 leads to 3; running off the grid ends the entry,
            // without wrapping to another row.
            if (trouve && (d.X == 1 || d.X == -1)) {
                while (c >= 0 && c < colCount_ && !ColonneGrilleEditable(c)) c += d.X;
                trouve = c >= 0 && c < colCount_;
            } else if (trouve) {
                // A step up or down, or one chosen by the owner, skips nothing: the cell it
                // reaches must be editable itself.
                trouve = c >= 0 && c < colCount_ && ColonneGrilleEditable(c);
            }
            if (!trouve) {
                if (SurTerminerEdition) SurTerminerEdition(this);
                break;
            }
            col = c;
            row = r;
            // The selection follows the entry to the new row directly, without asking
            // SurRequeteSelection.
            ChangerSelection([&] {
                LongSetVider(selection_);
                SelectionnerLigne(row - fixedRows_ + 1);
            });
            DeplacerCourante({col, row}, false);
            MontrerSelection();
        }
    }
    EtatSaisie = 0;
    demarquer();
}

// ---- TVyxDrawList -----------------------------------------------------------------------------

void TVyxDrawList::DessinerCellule(int col, int row, TRect& rect, TListVyxDrawState state) {
    if (OnDrawCell) OnDrawCell(Emetteur(), col, row, rect, state);
}

bool TVyxDrawList::AutoriserSelectionCellule(int col, int row) {
    // Without a handler each cell may become current; a handler refuses by setting the flag to
    // false.
    bool peut = true;
    if (OnSelectCell) OnSelectCell(Emetteur(), col, row, peut);
    return peut;
}

} // namespace tvl

#undef TVL_AVEC_FANTOME
#undef TVL_AVEC_DESSIN
