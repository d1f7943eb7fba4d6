#include "controls/BoutonsGeneraux.h"

#include <cmath>

namespace tvl {

using namespace vcl;

namespace {

// Halves go to the even neighbour.
int Arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

constexpr TColor kFondActif = 0x996600, kGrisBouton = 0xA4A4A4;

} // namespace

void TBouton::SetTexte(const std::string& t) {
    if (t == texte_) return;
    texte_ = t;
    panel_->Repeindre();
}
void TBouton::SetCouleur(TColor c) {
    if (c == couleur_) return;
    couleur_ = c;
    panel_->Repeindre();
}
void TBouton::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    panel_->Repeindre();
}
void TBouton::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    panel_->Repeindre();
}

void tvl::TPosition::SetRemplissageHaut(int32_t v) { remplissageHaut_ = v; panel_->Repeindre(); }
void tvl::TPosition::SetRemplissageBas(int32_t v) { remplissageBas_ = v; panel_->Repeindre(); }
void tvl::TPosition::SetBoutonsTop(int32_t v) { boutonsTop_ = v; panel_->Repeindre(); }
void tvl::TPosition::SetBoutonsEcart(int32_t v) { boutonsEcart_ = v; panel_->Repeindre(); }

TBoutonsGeneraux::TBoutonsGeneraux(QWidget* parent) : TVyxCustomPanel(parent) {
    SetCaption("");
    SetBevelOuter(TBevelCut::bvNone);
    for (auto& b : boutons_) b = std::make_unique<TBouton>(this);
    position_ = std::make_unique<tvl::TPosition>(this);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    OnMouseMove = [this](TObject*, TShiftState, int x, int y) { SourisDeplacee(x, y); };
    OnMouseDown = [this](TObject* sender, TMouseButton, TShiftState, int, int) {
        if (boutonSelection_ != 0 && OnSourisAppuye) OnSourisAppuye(sender);
    };
    OnClick = [this](TObject* sender) {
        if (boutonSelection_ == 0 || !OnSourisClick) return;
        SetBoutonActif(boutonSelection_);
        Tag = Bouton(boutonSelection_).RefTag;
        OnSourisClick(sender);
    };
}

TBoutonsGeneraux::~TBoutonsGeneraux() {
    position_.reset();
    for (auto& b : boutons_) b.reset();
}

void TBoutonsGeneraux::Repeindre() { Invalidate(); }

void TBoutonsGeneraux::SetBoutonActif(int32_t b) {
    boutonActif_ = b;
    Repeindre();
}
void TBoutonsGeneraux::SetBoutonSelection(int32_t b) {
    boutonSelection_ = b;
    Repeindre();
}

TRect TBoutonsGeneraux::RectBouton(int i) const {
    const Zone& z = zones_.at(i - 1);
    return Rect(z.gauche, z.haut, z.droite, z.bas);
}

void TBoutonsGeneraux::Paint() {
    TVyxCustomPanel::Paint();
    TCanvas& c = Canvas();
    // The colour is the panel's own state, changed without asking for another painting.
    color_ = Enabled() ? kFondActif : clBtnFace;
    const int E = position_->BoutonsEcart(), T = position_->BoutonsTop();
    int largeur = E + 1;
    for (const auto& b : boutons_)
        if (b->Visible()) largeur += E + c.TextWidth(b->Texte()) + c.TextHeight(b->Texte());
    if (largeur != Width()) SetWidth(largeur);
    const int W = Width(), H = Height();
    const int rh = position_->RemplissageHaut(), rb = position_->RemplissageBas();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Pen.Color = clBtnFace;
    c.Brush.Color = clBtnFace;
    c.Rectangle(Rect(0, 0, W, rh));
    c.Rectangle(Rect(0, H - rb, W, H));
    if (Enabled()) {
        c.Pen.Color = clBlack;
        c.MoveTo(0, H - rb);
        c.LineTo(0, rh);
        c.LineTo(W, rh);
        c.Pen.Color = clWhite;
        c.MoveTo(W - 1, rh);
        c.LineTo(W - 1, H - rb);
        c.LineTo(0, H - rb);
    }
    int X = 0;
    for (int i = 1; i <= kNombreBoutons; ++i) {
        const TBouton& b = Bouton(i);
        if (!b.Visible()) continue;
        const int TW = c.TextWidth(b.Texte()), TH = c.TextHeight(b.Texte());
        const int Q3 = Arrondi(TH / 3.0), Q8 = Arrondi(TH / 8.0);
        TColor fond = kGrisBouton;
        if (b.Enabled()) {
            if (i == boutonActif_) fond = b.Couleur();
            else if (i == boutonSelection_) fond = clGray;
        }
        c.Brush.Color = fond;
        c.Pen.Color = clWhite;
        const int L = X + E, R = X + E + TH + TW, B = T + TH + Q3;
        zones_[i - 1] = {T, B, L, R};
        c.Polygon({{L + TH / 2, T}, {R, T}, {R, B}, {L, B}, {L, T + TH}});
        c.Pen.Color = clBlack;
        c.MoveTo(R, T + 1);
        c.LineTo(R, B);
        const bool transparent = c.TransparentText;
        c.TransparentText = true;
        const int tx = L + TH - Q8 - 2, ty = T + Q8;
        auto texte = [&](int dx, TColor couleur) {
            c.Font.SetColor(couleur);
            c.TextOut(tx + dx, ty + dx, b.Texte());
        };
        if (!b.Enabled()) {
            texte(0, clSilver);
        } else if (i == boutonSelection_ && i != boutonActif_) {
            texte(1, clBlack);
            texte(0, clYellow);
        } else if (i == boutonActif_) {
            texte(1, clBlack);
            texte(0, clWhite);
        } else {
            texte(0, clWhite);
        }
        c.TransparentText = transparent;
        X += TW + E + TH;
    }
}

void TBoutonsGeneraux::SourisDeplacee(int x, int y) {
    bool touche = false;
    for (int i = 1; i <= kNombreBoutons; ++i) {
        const TBouton& b = Bouton(i);
        const Zone& z = zones_[i - 1];
        if (!b.Visible() || !b.Enabled() || x < z.gauche || x > z.droite || y < z.haut || y > z.bas) continue;
        touche = true;
        if (i != boutonSelection_) {
            SetBoutonSelection(i);
            return;
        }
    }
    if (!touche && boutonSelection_ != 0) SetBoutonSelection(0);
}

void TBoutonsGeneraux::MouseLeave() {
    TVyxCustomPanel::MouseLeave();
    if (boutonSelection_ != 0) SetBoutonSelection(0);
}

} // namespace tvl
