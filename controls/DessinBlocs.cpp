// The painting and the mouse of the course blocks' shapes, and their strip of numbered buttons.
#include <algorithm>
#include <climits>

#include "controls/EcnBlocs.h"
#include "controls/TvlGrille.h"

namespace tvl {

using namespace vcl;

void TBlocShape::Paint() {
    TCanvas& c = Canvas();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Color();
    c.FillRect(ClientRect());
}

void TBlocShape::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    TGraphicControl::MouseDown(b, s, x, y);
    // A left press while the right button is held is ignored, as are shapes of another kind and
    // blocks without a grid.
    if (b != TMouseButton::mbLeft || (s & ssRight) || genre_ != kBlocClasse || !bloc_->Grille()) return;
    if (s & ssCtrl) {
        // With Ctrl the grid receives 0 instead of a course number, and this shape is not
        // repainted from here.
        bloc_->Grille()->ChoisirCours(bloc_, 0, s);
        return;
    }
    // LireCours counts from 1; an empty block chooses nothing but is still repainted.
    if (bloc_->NombreCours() > 0) bloc_->Grille()->ChoisirCours(bloc_, bloc_->LireCours(1), s);
    RecalculerChoix();
}

void TBlocShape::RecalculerChoix() { Invalidate(); }

TBlocBoutons::TBlocBoutons(TBlocShape* forme) : forme_(forme) {}

TBlocBoutons::~TBlocBoutons() = default;

// An unchanged count returns early, because Disposer would put the strip back to number 1. After a
// change affiches_ holds at least one entry.
void TBlocBoutons::ChangerNombre(int32_t n) {
    if (n == nombre_) return;
    nombre_ = n;
    if (affiches_.empty()) affiches_.push_back(1);
    Disposer();
}

void TBlocBoutons::ChangerZone(const TRect& r) {
    if (r == zone_) return;
    zone_ = r;
    Disposer();
}

int32_t TBlocBoutons::TailleBouton() const { return 8; }

void TBlocBoutons::Dessiner(TCanvas&, TRect&) {}

void TBlocBoutons::Cliquer(TMouseButton, TShiftState, int, int) {}

void TBlocBoutons::Disposer() {
    // INT_MAX means no limit on visible buttons, consistent with scrolling being off.
    boutonsVisibles_ = INT_MAX;
    defilement_ = false;
    premierNumero_ = 1;
}

} // namespace tvl
