/*
 * Paints a radar chart in each cell of the chart base: a graduated disc, its axes with captions,
 * the two polygons and the circles of the general averages. Everything is drawn by one transparent
 * layer, which recomputes the geometry on each paint from the column width and line height. Marks
 * are 16-bit values with whole units in the high byte and hundredths in the low byte; they become
 * distances from the centre, and values from kPremierCodeSecteur up are skipped. SecteurSousPoint
 * uses the same geometry to turn a point back into an axis.
 */
#include "controls/VclGrapheSecteur.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "controls/DessinGraphes.h"

namespace tvl {

using namespace vcl;

namespace {

// From here up a mark is a code with no position on an axis.
constexpr uint16_t kPremierCodeSecteur = 0xFFF3;

// The hundredths and the whole units are scaled apart and added. With a radius of 200, the mark
// 0x0C32 (12.50) gives 200 * 50 / 2000 + 200 * 12 / 20 = 5 + 120 = 125.
double DistanceNoteSecteur(int rayon, uint16_t note) {
    return double(rayon) * (note & 0xFF) / (kGraduationsSecteur * 100.0) + double(rayon) * (note >> 8) / kGraduationsSecteur;
}

double AngleAxeSecteur(int axe, int nombreAxes) { return axe == 0 || nombreAxes <= 0 ? 0.0 : 2 * std::numbers::pi * axe / nombreAxes; }

// Needs a low byte of 0 to 99, since its tens and its units each become one digit character;
// 0x0C05 gives "12.05".
std::string NoteSecteurEnTexte(uint16_t note) {
    const int c = note & 0xFF;
    return std::to_string(note >> 8) + "." + char('0' + c / 10) + char('0' + c % 10);
}

} // namespace

GeometrieSecteur CalculerGeometrieSecteur(int largeurColonne, int hauteurLigne) {
    // The amounts taken off leave a margin around the disc. A column of 400 and a line of 300 give
    // min(150, 135) = 135, rounded down to a radius of 120 and a step of 6; less than 20 gives a
    // radius of 0.
    const int r0 = std::min(largeurColonne / 2 - 50, hauteurLigne / 2 - 15);
    GeometrieSecteur g;
    if (r0 <= 0) return g;
    g.Rayon = kGraduationsSecteur * (r0 / kGraduationsSecteur);
    g.Pas = g.Rayon / kGraduationsSecteur;
    return g;
}

TPoint ExtremiteAxeSecteur(TPoint centre, int rayon, int axe, int nombreAxes) {
    // Axis 0 is computed without trigonometry, so its end has exactly the centre's X; the painting
    // compares the two to centre the caption.
    if (axe == 0) return {centre.X, centre.Y - rayon};
    TPoint p;
    PointSurCercle(centre, rayon, p, AngleAxeSecteur(axe, nombreAxes));
    return p;
}

bool PointNoteSecteur(TPoint centre, int rayon, int axe, int nombreAxes, uint16_t note, TPoint& point) {
    if (note >= kPremierCodeSecteur) return false;
    const double d = DistanceNoteSecteur(rayon, note), a = AngleAxeSecteur(axe, nombreAxes);
    // The angle is counted clockwise from straight up, hence the sine for X and the cosine taken
    // off Y, which grows downwards.
    point.X = centre.X + int(std::lround(d * std::sin(a)));
    point.Y = centre.Y - int(std::lround(d * std::cos(a)));
    return true;
}

TCalqueSecteur::TCalqueSecteur(TVyxGrapheSecteur* graphe, QWidget* parent) : TCustomControl(parent), graphe_(graphe) {
    // Clicks pass through the layer to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TCalqueSecteur::Paint() {
    TVyxGrapheSecteur& g = *graphe_;
    const int n = g.NombreSecteurs();
    if (n <= 0 || g.NombreLignes() <= 0 || g.NombreColonnes() <= 0) return;
    TCanvas& c = Canvas();
    c.TransparentText = true;
    const GeometrieSecteur geo = CalculerGeometrieSecteur(g.LargeurColonne(0), g.HauteurLigne());
    const int R = geo.Rayon;
    if (R <= 0) return;
    for (int col = 0; col < g.NombreColonnes(); ++col)
        for (int l = 0; l < g.NombreLignes(); ++l) {
            const TPoint o = g.CentreSecteur(col, l);
            DessinerDegradeCirculaire(c, o, R, TColor(0xEBEBEB), TColor(0x808080));
            c.Brush.Style = TBrushStyle::bsClear;
            c.Font.SetName("Arial");
            c.Font.SetStyle(0);
            c.Font.SetColor(clBlack);
            c.Font.SetHeight(geo.Pas / 2 + 1);
            for (int k = 0; k <= kGraduationsSecteur; ++k) {
                const std::string t = std::to_string(k);
                // Each number is centred on its graduation going up axis 0, in a box one step
                // high; graduation 0 sits at the centre.
                TRect r = Rect(o.X, o.Y - k * geo.Pas - geo.Pas / 2, o.X + 10, o.Y - k * geo.Pas + geo.Pas / 2);
                c.DrawText(t, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
            }
            c.Font.SetHeight(R / kGraduationsSecteur + 4);
            c.Font.SetStyle(fsBold);
            for (int i = 0; i < n; ++i) {
                const TPoint e = ExtremiteAxeSecteur(o, R, i, n);
                DessinerSegment(c, o, e, g.SurCouleurAxe ? g.SurCouleurAxe(&g, col, l, i) : clBlack, 1);
                const std::string t = g.SurLibelleAxe ? g.SurLibelleAxe(&g, col, l, i) : "";
                if (t.empty()) continue;
                c.Font.SetColor(g.SurCouleurFontAxe ? g.SurCouleurFontAxe(&g, col, l, i) : clBlack);
                const int tw = c.TextWidth(t), th = c.TextHeight(t);
                // Captions grow away from the disc: to the right of an end on the right, to the
                // left of one on the left, centred when the end is straight above or below.
                const int x = e.X == o.X ? e.X - tw / 2 : e.X > o.X ? e.X : e.X - tw;
                const int y = e.Y < o.Y ? e.Y - th : e.Y;
                c.TextOut(x, y, t);
            }
            c.Font.SetStyle(0);
            if (g.SurValeurEleve && g.SurValeurClasse) {
                const int hauteurValeur = R / (kGraduationsSecteur / 2) + 2;
                // One axis makes no polygon, so the pupil's mark alone is drawn.
                if (n == 1) {
                    TPoint p;
                    const uint16_t v = g.SurValeurEleve(&g, col, l, 0);
                    if (PointNoteSecteur(o, R, 0, 1, v, p)) DessinerPointValeur(c, hauteurValeur, 0, g.SurCouleurAxe ? g.SurCouleurAxe(&g, col, l, 0) : clBlack, p, (v >> 8) + (v & 0xFF) / 100.0);
                } else {
                    std::vector<TPoint> eleve, classe;
                    std::vector<int> axes;
                    g.PointsPolygones(col, l, eleve, classe, axes);
                    c.Brush.Style = TBrushStyle::bsClear;
                    if (g.AfficherPolygoneClasse && !classe.empty()) {
                        c.Pen.Color = clRed;
                        c.Pen.Width = 1;
                        c.Polygon(classe);
                    }
                    if (!eleve.empty()) {
                        c.Pen.Color = clBlack;
                        c.Pen.Width = 2;
                        c.Polygon(eleve);
                        c.Pen.Width = 1;
                    }
                    for (size_t k = 0; k < eleve.size(); ++k) {
                        // Axes without a pupil's mark are missing from the points, so the position
                        // k in the polygon must be turned back into its axis.
                        const int i = axes[k];
                        const uint16_t v = g.SurValeurEleve(&g, col, l, i);
                        DessinerPointValeur(c, hauteurValeur, eleve[k].X >= o.X ? 0 : 2, g.SurCouleurAxe ? g.SurCouleurAxe(&g, col, l, i) : clBlack,
                                            eleve[k], (v >> 8) + (v & 0xFF) / 100.0);
                    }
                }
            }
            if (g.SurValeurMoyGeneEleve && g.SurValeurMoyGeneClasse) {
                c.Font.SetHeight(12);
                c.Brush.Style = TBrushStyle::bsClear;
                auto cercle = [&](uint16_t v, TColor couleur, bool aDroite) {
                    // a code is no average: nothing to draw
                    if (v == 0 || v >= kPremierCodeSecteur) return;
                    const int d = int(std::lround(DistanceNoteSecteur(R, v)));
                    DessinerCercleTirets(c, o, d, couleur);
                    const std::string t = NoteSecteurEnTexte(v);
                    const int tw = c.TextWidth(t), th = c.TextHeight(t);
                    // The class's label goes right of the vertical axis and the pupil's left, each
                    // at least a text width less 2 pixels away, so two equal averages do not cover
                    // each other.
                    TRect r = aDroite ? Rect(o.X + tw - 2, o.Y - d - th, o.X + 2 * tw + 2, o.Y - d) : Rect(o.X - 2 * tw - 2, o.Y - d - th, o.X - tw + 2, o.Y - d);
                    c.Font.SetColor(couleur);
                    c.DrawText(t, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
                    c.Brush.Color = couleur;
                    c.FrameRect(r);
                    // The frame needed a coloured brush; it is cleared again before the next
                    // circle and its text.
                    c.Brush.Style = TBrushStyle::bsClear;
                };
                if (g.AfficherMoyenneGeneraleClasse) cercle(g.SurValeurMoyGeneClasse(&g), clRed, true);
                if (g.AfficherMoyenneGeneraleEleve) cercle(g.SurValeurMoyGeneEleve(&g), clBlack, false);
                c.Font.SetColor(clBlack);
            }
        }
}

TVyxGrapheSecteur::TVyxGrapheSecteur(QWidget* parent) : TVyxControlGrille(parent) {
    calque_ = new TCalqueSecteur(this, ZoneGraphique());
    calque_->SetName("CalqueSecteur");
    calque_->Show();
    SetDblLabelColonne(false);
    SetLargeurColonneDefaut(200);
    FondDegrade = false;
    SetMargeBasse(0);
    SetMargeGauche(0);
    SetNombreLignes(1);
    SetLignesVisibles(1);
    // The single column takes the full width beside the margin, so the disc grows with the
    // control.
    SurLargeurColonne = [this](TObject*, int) { return Width() - MargeGauche(); };
    SurApresDisposition = [this](TObject*) {
        calque_->SetBounds(0, 0, ZoneGraphique()->Width(), ZoneGraphique()->Height());
        calque_->Invalidate();
    };
    // Comes after the handlers are set, so that the column is laid out with them.
    SetNombreColonnes(1);
}

void TVyxGrapheSecteur::SetNombreSecteurs(int n) {
    nombreSecteurs_ = std::max(0, n);
    if (Visible()) {
        ZoneGraphique()->Repaint();
        calque_->Repaint();
    }
}

void TVyxGrapheSecteur::PointsPolygones(int colonne, int ligne, std::vector<TPoint>& eleve, std::vector<TPoint>& classe,
                                        std::vector<int>& axes) const {
    eleve.clear();
    classe.clear();
    axes.clear();
    const int n = nombreSecteurs_;
    if (n <= 0 || !SurValeurEleve || !SurValeurClasse) return;
    const TPoint o = CentreSecteur(colonne, ligne);
    const int R = CalculerGeometrieSecteur(LargeurColonne(0), HauteurLigne()).Rayon;
    // The events take a sender that is not const, while this method changes nothing itself.
    auto* moi = const_cast<TVyxGrapheSecteur*>(this);
    for (int i = 0; i < n; ++i) {
        TPoint p, q;
        if (!PointNoteSecteur(o, R, i, n, SurValeurEleve(moi, colonne, ligne, i), p)) continue;
        eleve.push_back(p);
        axes.push_back(i);
        // A missing class mark shortens the class's polygon only; axes therefore matches the
        // pupil's points, not the class's.
        if (PointNoteSecteur(o, R, i, n, SurValeurClasse(moi, colonne, ligne, i), q)) classe.push_back(q);
    }
}

TPoint TVyxGrapheSecteur::CentreSecteur(int colonne, int ligne) const {
    return {PositionColonne(colonne) + LargeurColonne(colonne) / 2, ligne * HauteurLigne() + HauteurLigne() / 2};
}

int TVyxGrapheSecteur::SecteurSousPoint(TPoint point) const {
    const int n = nombreSecteurs_;
    const TPoint o = {LargeurColonne(0) / 2, HauteurLigne() / 2};
    const int R = CalculerGeometrieSecteur(LargeurColonne(0), HauteurLigne()).Rayon;
    // Goes clockwise through the axes after the first and stops at the first one lying beyond the
    // point, so the sector is that of the axis before it. With 4 axes, a point above and to the
    // right of the centre is above axis 1, and the answer is 0.
    for (int i = 1; i < n; ++i) {
        TPoint e = ExtremiteAxeSecteur(o, R, i, n);
        // A vertical axis would divide by zero in the slope; one pixel aside makes it merely very
        // steep.
        if (e.X == o.X) ++e.X;
        const double s = double(e.Y - o.Y) / double(e.X - o.X);
        const int y = int(std::trunc(s * point.X + (e.Y - s * e.X)));
        // Clockwise means downwards on the right and upwards on the left, so the test turns round
        // with the side. A point on the right may also be followed by an axis on the left, whose
        // line is then prolonged across the centre.
        const bool passe = point.X < o.X ? (y < point.Y && e.X < o.X) : ((y >= point.Y && e.X >= o.X) || (y < point.Y && e.X < o.X));
        if (passe) return i - 1;
    }
    // No axis lies beyond the point, so it is in the last sector, between the last axis and axis
    // 0; without axes the answer is 0.
    return std::max(0, n - 1);
}

} // namespace tvl
