/*
 * Paints curves over the chart grid on a transparent layer that is resized to the drawing area
 * after each layout. On each paint the layer asks the events for the marks, turns them into points
 * through PointValeur and cuts every curve into runs at the gaps. The background surface is
 * painted first so that the curves stay visible over it. No point is stored, so a changed value
 * shows at the next repaint of the layer.
 */
#include "controls/VclGrapheCourbe.h"

#include <algorithm>
#include <vector>

namespace tvl {

using namespace vcl;

namespace {
// From here up a 16-bit mark is a code or empty, never a number.
constexpr uint16_t kPremiereValeurNonNumerique = 0xFFF9;

// The runs of consecutive numeric points of a curve: a code or an empty value ends a run.
template <class F> std::vector<std::vector<TPoint>> TronconsCourbe(const TVyxGrapheCourbe& g, F valeur) {
    // There is at least one run to append to while walking; a gap opens a new one only if the last
    // holds points, so several gaps in a row add no empty run.
    std::vector<std::vector<TPoint>> troncons(1);
    for (int c = 0; c < g.NombreColonnes(); ++c) {
        TPoint p;
        if (g.PointValeur(c, valeur(c), p)) {
            troncons.back().push_back(p);
        } else if (!troncons.back().empty()) {
            troncons.emplace_back();
        }
    }
    // Callers use front() and back() on each run, so the empty run left by a final gap or a curve
    // without points is removed.
    if (troncons.back().empty()) troncons.pop_back();
    return troncons;
}
} // namespace

TCalqueCourbes::TCalqueCourbes(TVyxGrapheCourbe* graphe, QWidget* parent) : TCustomControl(parent), graphe_(graphe) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TCalqueCourbes::Paint() {
    TVyxGrapheCourbe& g = *graphe_;
    TCanvas& c = Canvas();
    const int bas = g.HauteurLigne() * g.NombreLignes();
    if (g.AvecCourbeFond() && g.SurValeurCourbeFond) {
        c.Pen.Style = TPenStyle::psClear;
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = g.CouleurFond;
        for (const std::vector<TPoint>& t : TronconsCourbe(g, [&](int col) { return g.SurValeurCourbeFond(&g, col); })) {
            std::vector<TPoint> surface;
            // Two points on the bottom line close the run into a surface, directly under its first
            // and last points.
            surface.push_back({t.front().X, bas});
            surface.insert(surface.end(), t.begin(), t.end());
            surface.push_back({t.back().X, bas});
            c.Polygon(surface);
        }
        c.Pen.Style = TPenStyle::psSolid;
    }
    if (!g.SurValeurCourbe) return;
    for (int k = 0; k < g.NombreCourbes(); ++k) {
        const TColor couleur = g.SurCouleurCourbe ? g.SurCouleurCourbe(&g, k) : clBlack;
        c.Pen.Color = couleur;
        c.Pen.Width = 2;
        c.Brush.Color = couleur;
        for (const std::vector<TPoint>& t : TronconsCourbe(g, [&](int col) { return g.SurValeurCourbe(&g, k, col); })) {
            if (t.size() > 1) c.Polyline(t);
            // A point alone, between two gaps, is still seen.
            for (const TPoint& p : t) c.FillRect(Rect(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3));
        }
    }
    c.Pen.Width = 1;
}

TVyxGrapheCourbe::TVyxGrapheCourbe(QWidget* parent) : TVyxControlGrille(parent) {
    calque_ = new TCalqueCourbes(this, ZoneGraphique());
    calque_->SetName("CalqueCourbes");
    calque_->Show();
    SurApresDisposition = [this](TObject*) {
        calque_->SetBounds(0, 0, ZoneGraphique()->Width(), ZoneGraphique()->Height());
        calque_->Invalidate();
    };
    Disposer();
}

void TVyxGrapheCourbe::SetNombreCourbes(int n) {
    nombreCourbes_ = std::max(0, n);
    calque_->Invalidate();
}

void TVyxGrapheCourbe::SetAvecCourbeFond(bool v) {
    avecFond_ = v;
    calque_->Invalidate();
}

bool TVyxGrapheCourbe::PointValeur(int colonne, uint16_t valeur, TPoint& point) const {
    if (valeur >= kPremiereValeurNonNumerique || colonne < 0 || colonne >= NombreColonnes()) return false;
    // High byte whole units, low byte hundredths.
    const double v = std::min<double>(NombreLignes(), (valeur >> 8) + (valeur & 0xFF) / 100.0);
    const int hauteur = HauteurLigne() * NombreLignes();
    point.X = PositionColonne(colonne) + LargeurColonne(colonne) / 2;
    point.Y = hauteur - int(v * HauteurLigne() + 0.5);
    return true;
}

} // namespace tvl
