/*
 * Stacks several lists in one panel, wires their events to the panel's and shares its height
 * between them. A list built by SetListCount configures itself in Installer from the panel's
 * current counts, sizes and handlers. Two vectors hold the same pointers: listes_ gives the
 * numbering and the top-to-bottom placing, disposition_ the order in which rows are handed out.
 * DefinirNombreLignes changes a row count, then calls Ordonner before Disposer, because the
 * sharing follows that order.
 */
#include "controls/MultiListes.h"

#include <algorithm>

namespace tvl {

// ---- TMListe ----------------------------------------------------------------------------------

TMListe::TMListe(TMultiListes* owner) : TVyxStringList(owner) { Installer(owner); }

TMListe::~TMListe() = default;

// Runs from the constructor, so an override in a derived class is not reached by that call. An
// owner that is not a TMultiListes gets the general settings but no forwarding.
void TMListe::Installer(QWidget* owner) {
    setParent(owner);
    auto* m = dynamic_cast<TMultiListes*>(owner);
    if (m) {
        ShowHint = m->ShowHintListes();
        OnMouseMove = [this, m](vcl::TObject*, vcl::TShiftState s, int x, int y) {
            // The mouse event numbers lists from 0, unlike NumeroListe and SurTopLeftChange, which
            // start at 1.
            if (m->SurListeMouseMove) m->SurListeMouseMove(m, s, m->NumeroListe(this) - 1, x, y);
        };
    }
    Hide();
    SetCreateColor(FixedColor());
    SetCreateBitmap(TCreateBitmap::cbNone);
    SetVyxOptions(static_cast<TVyxOptions>(VyxOptions() | AvecCreation | AvecSuppression | AvecModification));
    SetOptions(static_cast<TListOptions>(Options() & ~goHorzLine));
    SetFixedRows(1);
    SetFixedCols(0);
    if (m) {
        // The panel's count is 0 after SupprimerColonnes, hence the minimum of 1.
        SetColCount(std::max(1, m->ColCount()));
        SetDefaultColWidth(m->DefaultColWidth());
        SetDefaultRowHeight(m->DefaultRowHeight());
    }
    // Parked above the panel's visible area until Disposer gives it its place.
    SetBounds(0, -100, Width(), Height());
    SetScrollBars(TScrollStyle::ssVertical);
    SetBorderStyle(vcl::TBorderStyle::bsNone);
    if (!m) return;
    // The handlers look up the panel's own at the moment they fire, so those may be assigned after
    // the lists exist.
    SurSelection = [this, m](vcl::TObject*) { m->SelectionChangee(this); };
    SurSuppression = [m](vcl::TObject* s) { if (m->SurSuppression) m->SurSuppression(s); };
    // With no handler on the panel, deletion is allowed.
    SurRequeteSuppression = [m](vcl::TObject* s, TListCoord c) { return !m->SurRequeteSuppression || m->SurRequeteSuppression(s, c); };
    SurAccederInfoFantome = [m](vcl::TObject* s, int col, int row) {
        return m->SurAccederInfoFantome ? m->SurAccederInfoFantome(s, col, row) : std::string("S\xE9lection");
    };
    SurSauverPointeurs = [m](vcl::TObject* s) { if (m->SurSauverPointeurs) m->SurSauverPointeurs(s); };
    SurRestaurerPointeurs = [m](vcl::TObject* s) { if (m->SurRestaurerPointeurs) m->SurRestaurerPointeurs(s); };
    // This one is copied instead of looked up; SetSurAccederCouleursFantome passes later changes
    // on to the existing lists.
    SurAccederCouleursFantome = m->couleursFantome_;
}

void TMListe::Rafraichir() {
    ViderSelection();
    if (auto* m = dynamic_cast<TMultiListes*>(parentWidget())) m->Disposer();
    // Focus is taken after Disposer, which hides the lists for a moment and so would make a
    // focused one lose it.
    setFocus();
    Invalidate();
}

void TMListe::KeyDown(uint16_t& key, vcl::TShiftState s) {
    // The base class handles the key first, so the layout below sees the row count it leaves.
    // Ctrl+Delete does not trigger the refresh.
    TVyxStringList::KeyDown(key, s);
    if (key == vcl::VK_DELETE && !(s & vcl::ssCtrl)) Rafraichir();
}

void TMListe::HautGaucheChange() {
    TVyxStringList::HautGaucheChange();
    auto* m = dynamic_cast<TMultiListes*>(parentWidget());
    if (m && m->SurTopLeftChange) m->SurTopLeftChange(this, m->NumeroListe(this));
}

// ---- TMultiListes -----------------------------------------------------------------------------

TMultiListes::TMultiListes(QWidget* owner) : TVyxCustomPanel(owner) {
    // Set before the first list is created, as Installer reads it.
    colCount_ = 2;
    SetListCount(1);
}

TMultiListes::~TMultiListes() {
    // Deleting a child widget detaches it from its Qt parent, so the base destructor does not
    // delete it again.
    for (auto* l : listes_) delete l;
}

void TMultiListes::SetShowHintListes(bool v) {
    showHint_ = v;
    for (auto* l : listes_) l->ShowHint = v;
}

// A change of count destroys the existing lists with their contents and builds new ones; pointers
// from Liste become invalid. A negative count gives none.
void TMultiListes::SetListCount(int n) {
    if (n == ListCount()) return;
    for (auto* l : listes_) delete l;
    listes_.clear();
    for (int i = 0; i < std::max(0, n); ++i) listes_.push_back(new TMListe(this));
    disposition_ = listes_;
    Ordonner();
    Disposer();
}

void TMultiListes::SetColCount(int n) {
    if (n == colCount_) return;
    SupprimerColonnes();
    // Columns are rebuilt from scratch, named "1", "2" and so on; AjouterColonne brings colCount_
    // back up from 0.
    for (int i = 1; i <= n; ++i) AjouterColonne(std::to_string(i), defaultColWidth_, nullptr, nullptr, nullptr, nullptr);
    Disposer();
}

void TMultiListes::SetDefaultColWidth(int w) {
    defaultColWidth_ = w;
    for (auto* l : listes_) l->SetDefaultColWidth(w);
}

void TMultiListes::SetDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    for (auto* l : listes_) {
        // Hidden while the height changes; Disposer shows the lists again.
        l->Hide();
        l->SetDefaultRowHeight(h);
    }
    Disposer();
}

TListOptions TMultiListes::Options() const { return listes_.empty() ? options_ : listes_.front()->Options(); }
void TMultiListes::SetOptions(TListOptions o) {
    options_ = o;
    for (auto* l : listes_) l->SetOptions(o);
}
TVyxOptions TMultiListes::VyxOptions() const { return listes_.empty() ? vyxOptions_ : listes_.front()->VyxOptions(); }
void TMultiListes::SetVyxOptions(TVyxOptions o) {
    vyxOptions_ = o;
    for (auto* l : listes_) l->SetVyxOptions(o);
}
void TMultiListes::SetSurAccederCouleursFantome(decltype(TEvenementsListe::SurAccederCouleursFantome) e) {
    couleursFantome_ = e;
    for (auto* l : listes_) l->SurAccederCouleursFantome = e;
}

// Adds the column to every list, so that they stay alike, with the name cut to 30 characters. The
// result is the number given by the last list, or 0 when there is none.
int TMultiListes::AjouterColonne(const std::string& nom, int largeur, TDessinColonne titre, TDessinColonne creation,
                                 TDessinColonne cellule, TEditionColonne edition) {
    int numero = 0;
    for (auto* l : listes_) numero = l->AjouterColonne(nom.substr(0, 30), largeur, titre, creation, cellule, edition, "");
    ++colCount_;
    return numero;
}

void TMultiListes::SupprimerColonnes() {
    for (auto* l : listes_) l->SupprimerColonnes();
    colCount_ = 0;
}

int TMultiListes::NumeroListe(const TVyxCustomList* liste) const {
    const auto i = std::find(listes_.begin(), listes_.end(), liste);
    return i == listes_.end() ? 0 : static_cast<int>(i - listes_.begin()) + 1;
}

void TMultiListes::DefinirNombreLignes(int n, int lignes) {
    TMListe* l = Liste(n);
    if (!l) return;
    l->DefinirNombreLignes(lignes, 1, 0);
    l->EcrirePremiereLigneVisible(l->FixedRows());
    // The handler runs before the new layout, so it still sees the old positions.
    if (SurNombreLignesChange) SurNombreLignesChange(this, n, lignes);
    Ordonner();
    Disposer();
}

void TMultiListes::Ordonner() {
    // The sort is stable: lists with equal row counts keep their relative order, so rows do not
    // jump between them.
    std::stable_sort(disposition_.begin(), disposition_.end(),
                     [](const TMListe* a, const TMListe* b) { return a->RowCount() > b->RowCount(); });
}

void TMultiListes::Disposer() {
    // The flag stops nested calls, such as one from Resize, while the lists are being placed.
    if (listes_.empty() || disposant_) return;
    disposant_ = true;
    const bool visible = isVisible();
    const int pas = listes_.front()->DefaultRowHeight() + 1;
    std::vector<bool> ouverte(listes_.size(), true);
    for (auto* l : listes_) l->LignesAllouees = 0;
    const auto indice = [this](TMListe* l) { return size_t(NumeroListe(l) - 1); };
    const auto ouvertes = [&] { return int(std::count(ouverte.begin(), ouverte.end(), true)); };
    // Share out t rows among the open lists, in layout order, pass after pass.
    std::function<void(int)> partager = [&](int t) {
        while (t > 0 && ouvertes() > 0) {
            int n = ouvertes();
            for (TMListe* l : disposition_) {
                if (t == 0 || n == 0) break;
                if (!ouverte[indice(l)]) continue;
                // Rounded up, so the lists served first get the odd rows. With 9 rows for lists of
                // 10 and 2, the first takes 5 and the second is offered 4.
                const int part = t / n + (t % n > 0 ? 1 : 0);
                if (l->LignesAllouees + part > l->RowCount()) {
                    const int exces = l->LignesAllouees + part - l->RowCount();
                    l->LignesAllouees = l->RowCount();
                    ouverte[indice(l)] = false;
                    // What the full list cannot use goes at once to those still open. In the
                    // example the second keeps 2, and the excess of 2 brings the first to 7, which
                    // makes 9 in all.
                    partager(exces);
                } else {
                    l->LignesAllouees += part;
                    if (l->LignesAllouees == l->RowCount()) ouverte[indice(l)] = false;
                }
                --n;
                t -= part;
            }
        }
    };
    // Whole rows only; a remainder of the height stays free at the bottom.
    partager(Height() / pas);
    int haut = 0;
    // Placed in number order, not in sharing order, so a list keeps its rank on screen when its
    // row count changes.
    for (TMListe* l : listes_) {
        l->Hide();
        const int h = std::min(l->LignesAllouees, l->RowCount()) * pas;
        l->SetBounds(0, haut, Width(), h);
        if (l->RowCount() > 1) l->EcrirePremiereLigneVisible(l->FixedRows());
        l->Show();
        haut += h;
    }
    if (visible) show();
    disposant_ = false;
}

void TMultiListes::Resize() {
    TVyxCustomPanel::Resize();
    Disposer();
}

// Clears the selection of the other lists before telling the panel's handler, which receives the
// list, not the panel, as sender.
void TMultiListes::SelectionChangee(TMListe* liste) {
    for (auto* l : listes_)
        if (l != liste && l->NombreLignesSelectionnees() > 0) {
            l->ViderSelection();
            l->Invalidate();
        }
    if (SurSelection) SurSelection(liste);
}

} // namespace tvl
