/*
 * Draws a bevelled, bordered panel with a caption and passes its enabled state on to its children.
 * A change of bevel or border goes through Changed, which realigns the children and repaints,
 * while colours and text alignment just repaint. Paint works inward from the edge, and AlignRect
 * deducts the border and bevels to find the room left for children. SetBounds brackets a real
 * change of size with two overridable hooks.
 */
#include "controls/VclPanel.h"

#include <QPainter>

#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

TVyxCustomPanel::TVyxCustomPanel(QWidget* parent) : TCustomControl(parent) {
    color_ = clBtnFace;
    SetBounds(Left(), Top(), 185, 41);
}

// Sums the frame thickness on one side. With a border width of 3, a bevel width of 2, both bevels
// on and a single border, it gives 3 + 2 + 2 + 1 = 8.
int TVyxCustomPanel::TotalBorder() const {
    int b = borderWidth_;
    if (bevelOuter_ != TBevelCut::bvNone) b += bevelWidth_;
    if (bevelInner_ != TBevelCut::bvNone) b += bevelWidth_;
    if (borderStyle_ == TBorderStyle::bsSingle) b += 1;
    return b;
}

void TVyxCustomPanel::Changed() {
    Realign();
    Invalidate();
}
void TVyxCustomPanel::SetBevelInner(TBevelCut b) {
    if (b != bevelInner_) { bevelInner_ = b; Changed(); }
}
void TVyxCustomPanel::SetBevelOuter(TBevelCut b) {
    if (b != bevelOuter_) { bevelOuter_ = b; Changed(); }
}
void TVyxCustomPanel::SetBevelWidth(int w) {
    if (w != bevelWidth_) { bevelWidth_ = w; Changed(); }
}
void TVyxCustomPanel::SetBorderWidth(int w) {
    if (w != borderWidth_) { borderWidth_ = w; Changed(); }
}
void TVyxCustomPanel::SetBorderStyle(TBorderStyle b) {
    if (b != borderStyle_) { borderStyle_ = b; Changed(); }
}
void TVyxCustomPanel::SetAlignment(TAlignment a) {
    if (a != alignment_) { alignment_ = a; Invalidate(); }
}
void TVyxCustomPanel::SetColour(TColor& field, TColor c) {
    if (c != field) { field = c; Invalidate(); }
}

void TVyxCustomPanel::AvantRedimensionnement() {
    if (OnPreResize) OnPreResize(this);
}
void TVyxCustomPanel::ApresRedimensionnement() {
    if (OnPostResize) OnPostResize(this);
}

void TVyxCustomPanel::SetBounds(int l, int t, int w, int h) {
    // Compared before the inherited call, which changes the size; a pure move fires neither hook.
    const bool resized = w != Width() || h != Height();
    if (resized) AvantRedimensionnement();
    TCustomControl::SetBounds(l, t, w, h);
    if (resized) ApresRedimensionnement();
}

void TVyxCustomPanel::Paint() {
    TCanvas& c = canvas_;
    TRect r = ClientRect();
    if (borderStyle_ == TBorderStyle::bsSingle) Frame3D(c, r, clWindowFrame, clWindowFrame, 1);
    auto bevel = [&](TBevelCut cut, TColor light, TColor shadow) {
        if (cut == TBevelCut::bvNone) return;
        const bool lowered = cut == TBevelCut::bvLowered;
        Frame3D(c, r, lowered ? shadow : light, lowered ? light : shadow, bevelWidth_);
    };
    // The order matters, as every Frame3D call shrinks r for the next: outer bevel, border in the
    // panel's colour, inner bevel, then the fill of what is left.
    bevel(bevelOuter_, outerLight_, outerShadow_);
    Frame3D(c, r, color_, color_, borderWidth_);
    bevel(bevelInner_, innerLight_, innerShadow_);
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = !Enabled() && disabledColor_ != clNone ? disabledColor_ : color_;
    c.FillRect(r);
    if (caption_.empty()) return;
    c.Brush.Style = TBrushStyle::bsClear;
    c.TransparentText = true;
    const int h = c.TextHeight("W");
    if (h >= r.Top + r.Bottom) return;
    // Centres one line of text by hand: with Top 1, Bottom 40 and h 13, the line runs from 14 to
    // 27.
    r.Top = (r.Top + r.Bottom - h) / 2;
    r.Bottom = r.Top + h;
    std::string texte = caption_;
    // DrawText shows a doubled ampersand as one character, so "A&B" is passed as "A&&B".
    if (SansRaccourci) {
        std::string d;
        for (char ch : texte) {
            d.push_back(ch);
            if (ch == '&') d.push_back('&');
        }
        texte = d;
    }
    uint32_t flags = DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE;
    if (alignment_ == TAlignment::taCenter) flags |= DT_CENTER;
    else if (alignment_ == TAlignment::taRightJustify) flags |= DT_RIGHT;
    if (CoupeALaFin) flags |= DT_END_ELLIPSIS;
    c.DrawText(texte, r, flags);
}

void TVyxCustomPanel::EnabledChanged() {
    Invalidate();
    const bool e = Enabled();
    // Direct children take the panel's state whatever their own was before; objects that are not
    // TControlState are skipped.
    for (QObject* o : children())
        if (auto* ctl = dynamic_cast<TControlState*>(o)) ctl->SetEnabled(e);
}

TRect TVyxPanel::AlignRect() const {
    TRect r = ClientRect();
    int b = BorderWidth();
    if (BevelOuter() != TBevelCut::bvNone) b += BevelWidth();
    if (BevelInner() != TBevelCut::bvNone) b += BevelWidth();
    r.Inflate(-b, -b);
    return r;
}

void RafraichirControlesEnfants(QWidget* parent) {
    if (!parent) return;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o)) w->update();
}

TVyxPanel* PanneauPlat(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

} // namespace tvl
