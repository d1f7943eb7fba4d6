#include "schoollife/rollcall/CurseurDP.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tvl {

using vcl::TColor;
using vcl::TPoint;

TCurseurDP::TCurseurDP(QWidget* parent) : vcl::TGraphicControl(parent) {
    vcl::TGraphicControl::SetColor(vcl::clGreen);
    resize(5 * epaisseur_, 20);
}

// The owner drags the control and resets its looks as it goes: every setter repaints, even with
// the value the control already has.
void TCurseurDP::SetColor(TColor c) {
    vcl::TGraphicControl::SetColor(c);
    Invalidate();
}

void TCurseurDP::SetSens(TSens s) {
    sens_ = s;
    Invalidate();
}

void TCurseurDP::SetEpaisseur(int e) {
    epaisseur_ = e;
    Invalidate();
}

void TCurseurDP::SetRelief(TRelief r) {
    relief_ = r;
    Invalidate();
}

namespace {

// A pixel belongs to the pennant when its own point lies inside the outline or on it: the same
// rule on both sides, so that the left-pointing pennant is exactly the mirror of the other.
bool SurSegmentCurseurDP(const TPoint& a, const TPoint& b, int x, int y) {
    const long croise = long(b.X - a.X) * (y - a.Y) - long(b.Y - a.Y) * (x - a.X);
    return croise == 0 && x >= std::min(a.X, b.X) && x <= std::max(a.X, b.X) && y >= std::min(a.Y, b.Y) &&
           y <= std::max(a.Y, b.Y);
}

bool DansFanionCurseurDP(const std::vector<TPoint>& points, int x, int y) {
    bool dedans = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const TPoint& a = points[i];
        const TPoint& b = points[j];
        if (SurSegmentCurseurDP(a, b, x, y)) return true;
        if ((a.Y > y) != (b.Y > y) && x < a.X + double(b.X - a.X) * (y - a.Y) / double(b.Y - a.Y)) dedans = !dedans;
    }
    return dedans;
}

} // namespace

void TCurseurDP::Paint() {
    const int e = epaisseur_, w = Width(), h = Height();
    std::vector<TPoint> points = {{0, 3 * e}, {3 * e, 3 * e}, {6 * e, 0},     {6 * e, 7 * e},
                                  {3 * e, 4 * e}, {e, 4 * e}, {e, h - 1}, {0, h - 1}};
    if (sens_ == TSens::trGauche)
        for (TPoint& p : points) p.X = w - 1 - p.X;
    vcl::TCanvas& c = Canvas();
    c.Brush.Style = vcl::TBrushStyle::bsSolid;
    c.Brush.Color = Color();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;) {
            if (!DansFanionCurseurDP(points, x, y)) {
                ++x;
                continue;
            }
            const int debut = x;
            while (x < w && DansFanionCurseurDP(points, x, y)) ++x;
            c.FillRect(vcl::Rect(debut, y, x, y + 1));
        }
    if (relief_ == TRelief::rfSans) return;
    const bool haut = relief_ == TRelief::rfHaut;
    const TColor clair = haut ? vcl::clBtnHighlight : vcl::clBtnShadow, sombre = haut ? vcl::clBtnShadow : vcl::clBtnHighlight;
    // The outline's turning sense tells which side of an edge is outside, whichever way it points.
    long aire = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[(i + 1) % points.size()];
        aire += long(a.X) * b.Y - long(b.X) * a.Y;
    }
    const int sens = aire > 0 ? 1 : -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[(i + 1) % points.size()];
        // Outward normal (y down): lit when it faces up, or straight left.
        const int nx = sens * (b.Y - a.Y), ny = -sens * (b.X - a.X);
        const TColor couleur = ny < 0 || (ny == 0 && nx < 0) ? clair : sombre;
        // The edges run straight or at 45 degrees: one pixel a step, the end left to the next edge.
        const int pas = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
        const int sx = b.X > a.X ? 1 : b.X < a.X ? -1 : 0, sy = b.Y > a.Y ? 1 : b.Y < a.Y ? -1 : 0;
        for (int k = 0; k < pas; ++k) c.Pixel(a.X + k * sx, a.Y + k * sy, couleur);
    }
}

} // namespace tvl
