/*
 * Builds a chart of signed blocks where each block is a child widget of the drawing area and one
 * transparent layer above them carries the texts. When the column count changes, the handler set
 * in the constructor creates or drops block widgets; SurApresDisposition then runs PlacerBlocs,
 * which turns each value into widget bounds. The block width depends on the total number of
 * blocks, so a new column can move and resize the ones already there. The text layer reads
 * positions back from the block widgets, so blocks must be placed before it paints.
 */
#include "controls/VclGrapheBloc.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/DessinGraphes.h"

namespace tvl {

using namespace vcl;

int LargeurBlocGraphe(int largeur, int margeGauche, int totalBlocs) {
    if (totalBlocs <= 0) return 0;
    // With width 500, margin 50 and 6 blocks, 450 / 6 - 8 = 67 is cut to 60. With 12 blocks, 37 -
    // 8 = 29 is raised to 40, and the blocks then need more room than the width offers.
    return std::clamp((largeur - margeGauche) / totalBlocs - 8, 40, 60);
}

bool BornesBlocGraphe(int xColonne, int rang, int largeurBloc, int milieu, int hauteurLigne, double valeur, TRect& bornes) {
    if (valeur >= kValeurBlocSansValeur) return false;
    // The height comes from the size of the value alone; its sign picks the side below. With lines
    // of 20 pixels, 1.5 gives 30, while 0.1 gives 2 and is raised to 6 so that it stays visible.
    const int h = std::max(6, int(std::trunc(std::fabs(valeur) * hauteurLigne)));
    // The step of width + 4 is repeated in the constructor's column and label handlers; change
    // them together or labels drift from their blocks. A column at 100 with blocks of 50 puts rank
    // 2 at 100 + 2 * 54 + 4 = 212.
    const int x = xColonne + rang * (largeurBloc + 4) + 4;
    if (valeur > 0) bornes = Rect(x, milieu - h, x + largeurBloc, milieu - 1);
    else if (valeur == 0) bornes = Rect(x, milieu - 3, x + largeurBloc, milieu + 5);
    else bornes = Rect(x, milieu, x + largeurBloc, milieu + h);
    return true;
}

TObjetBloc::TObjetBloc(TVyxGrapheBloc* graphe, int colonne, int rang, QWidget* parent)
    : TCustomControl(parent), Colonne(colonne), Rang(rang), graphe_(graphe) {
    // Mouse events that a block leaves unhandled stop here instead of going on to the drawing
    // area.
    setAttribute(Qt::WA_NoMousePropagation);
}

void TObjetBloc::Paint() {
    TCanvas& c = Canvas();
    const TColor couleur = graphe_->SurCouleurBloc ? graphe_->SurCouleurBloc(graphe_, Colonne, Rang) : clBlack;
    const int w = Width(), h = Height();
    // Two gradients meet in white at the middle; for an odd width the right half takes the extra
    // pixel.
    DessinerDegradeHorizontal(c, Rect(0, 0, w / 2, h), couleur, clWhite);
    DessinerDegradeHorizontal(c, Rect(w / 2, 0, w, h), clWhite, couleur);
}

void TObjetBloc::DblClick() {
    if (graphe_->OnDblClickObjet) graphe_->OnDblClickObjet(graphe_, Colonne, Rang);
}

TCalqueBlocs::TCalqueBlocs(TVyxGrapheBloc* graphe, QWidget* parent) : TCustomControl(parent), graphe_(graphe) {
    // The layer covers the blocks, so without this it would take the double clicks meant for them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TCalqueBlocs::Paint() {
    TVyxGrapheBloc& g = *graphe_;
    TCanvas& c = Canvas();
    QPainter* p = c.Painter();
    if (!p) return;
    c.TransparentText = true;
    for (int col = 0; col < g.NombreColonnes(); ++col)
        for (int r = 0; r < g.NombreBlocs(col); ++r) {
            const TObjetBloc* b = g.Bloc(col, r);
            // A block of zero width has not been placed by a value yet, so it gets no text.
            if (!b || b->Width() == 0) continue;
            const int centre = b->Left() + b->Width() / 2;
            if (g.SurLibelleBloc) {
                const std::string texte = g.SurLibelleBloc(&g, col, r);
                if (!texte.empty()) {
                    c.Font.SetName("Arial");
                    c.Font.SetSize(7);
                    c.Font.SetStyle(0);
                    c.Font.SetColor(clBlack);
                    const int hauteurTexte = c.TextHeight(texte);
                    // bottom to top, its end 5 pixels above the bottom of the surface
                    p->save();
                    // Moving the origin before turning makes the text start at the bottom and run
                    // upwards. Half the text height, taken off x, centres the turned line on the
                    // block.
                    p->translate(centre - hauteurTexte / 2, Height() - 5);
                    p->rotate(-90);
                    c.TextOut(0, 0, texte);
                    p->restore();
                }
            }
            if (g.SurAccederTexteCentre) {
                const std::string texte = g.SurAccederTexteCentre(&g, col, r);
                if (!texte.empty()) {
                    c.Font.SetName("Arial");
                    c.Font.SetSize(8);
                    c.Font.SetColor(clRed);
                    const int lt = c.TextWidth(texte);
                    // A text wider than its block starts at the block's left edge and runs over on
                    // the right only.
                    const int x = lt <= b->Width() ? b->Left() + (b->Width() - lt) / 2 : b->Left();
                    c.TextOut(x, Height() / 2 - c.TextHeight(texte) / 2, texte);
                    c.Font.SetColor(clBlack);
                }
            }
        }
}

TVyxGrapheBloc::TVyxGrapheBloc(QWidget* parent) : TVyxControlGrille(parent) {
    calque_ = new TCalqueBlocs(this, ZoneGraphique());
    calque_->SetName("CalqueBlocs");
    calque_->Show();
    SurChangementNombreColonnes = [this](TObject*, int n) {
        // Columns that remain keep their widgets; the number of blocks is asked once, when a
        // column is created, and is 1 without a handler.
        if (n < int(blocs_.size())) blocs_.resize(size_t(n));
        while (int(blocs_.size()) < n) {
            const int col = int(blocs_.size());
            const int nombre = SurNombreBlocColonne ? int(SurNombreBlocColonne(this, col)) : 1;
            std::vector<std::unique_ptr<TObjetBloc>> liste;
            for (int r = 0; r < nombre; ++r) {
                auto b = std::make_unique<TObjetBloc>(this, col, r, ZoneGraphique());
                b->SetCursor(curseurFils_);
                // nothing shows of a block until a value places it
                b->SetBounds(0, 0, 0, 0);
                b->Show();
                liste.push_back(std::move(b));
            }
            blocs_.push_back(std::move(liste));
        }
        // New sibling widgets are stacked on top, so the layer must be raised again or new blocks
        // would hide the texts.
        calque_->BringToFront();
    };
    SurLargeurColonne = [this](TObject*, int col) { return NombreBlocs(col) * (LargeurBloc() + 4) + 4; };
    SurNombreLibellesSup = [this](TObject*, int col) { return NombreBlocs(col); };
    SurLargeurLibelleSup = [this](TObject*, int, int) { return LargeurBloc() + 4; };
    SurPositionLibelleSup = [this](TObject*, int col, int rang, int, int) { return PositionColonne(col) + rang * (LargeurBloc() + 4) + 2; };
    SurApresDisposition = [this](TObject*) { PlacerBlocs(); };
    Disposer();
}

// The blocks are owned here and are also Qt children of the drawing area. Deleting them takes each
// out of its parent, so Qt does not delete it a second time.
TVyxGrapheBloc::~TVyxGrapheBloc() { blocs_.clear(); }

int TVyxGrapheBloc::NombreBlocs(int colonne) const {
    return colonne >= 0 && colonne < int(blocs_.size()) ? int(blocs_[size_t(colonne)].size()) : 0;
}

int TVyxGrapheBloc::TotalBlocs() const {
    int n = 0;
    for (const auto& l : blocs_) n += int(l.size());
    return n;
}

TObjetBloc* TVyxGrapheBloc::Bloc(int colonne, int rang) const {
    if (rang < 0 || rang >= NombreBlocs(colonne)) return nullptr;
    return blocs_[size_t(colonne)][size_t(rang)].get();
}

int TVyxGrapheBloc::LargeurBloc() const { return LargeurBlocGraphe(Width(), MargeGauche(), TotalBlocs()); }

void TVyxGrapheBloc::PlacerBlocs() {
    calque_->SetBounds(0, 0, ZoneGraphique()->Width(), ZoneGraphique()->Height());
    calque_->Invalidate();
    // Without a value event the blocks keep the empty bounds given at creation.
    if (!SurValeurBloc || NombreColonnes() == 0) return;
    const int milieu = HauteurLigne() * NombreLignes() / 2;
    const int d = LargeurBloc();
    for (int col = 0; col < NombreColonnes(); ++col)
        for (int r = 0; r < NombreBlocs(col); ++r) {
            TRect b;
            if (!BornesBlocGraphe(PositionColonne(col), r, d, milieu, HauteurLigne(), SurValeurBloc(this, col, r), b)) continue;
            Bloc(col, r)->SetBounds(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
            Bloc(col, r)->Invalidate();
        }
}

} // namespace tvl
