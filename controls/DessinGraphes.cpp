/*
 * Paints the elements of the charts on a canvas supplied by the caller, and searches for font
 * sizes by measuring a sample text. The gradients convert both colours to hue, saturation and
 * luminance, then move the luminance alone in whole steps, spreading the division's remainder over
 * some of the bands or discs. Most drawing routines leave their pen and brush settings on the
 * canvas, so a caller has to set its own before drawing anything else. The two font searches
 * measure on a canvas of their own and leave the caller's font alone.
 */
#include "controls/DessinGraphes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/Couleurs.h"

namespace tvl {

using namespace vcl;

namespace {

// Callers may step past either end of the scale: the luminance is clamped to 0..240 before the
// conversion.
TColor Teinte(const TypeTSL& base, int luminance) {
    TypeTSL t = base;
    t.Luminance = uint16_t(std::clamp(luminance, 0, 240));
    return TSLEnCouleur(t);
}

// Bands across the extent, the luminance moving from colour 1's toward colour 2's.
void Degrade(TCanvas& c, const TRect& r, TColor couleur1, TColor couleur2, bool vertical) {
    // Equal colours paint nothing at all, so the background under the rectangle remains visible.
    if (couleur1 == couleur2) return;
    const int debut = vertical ? r.Top : r.Left, fin = vertical ? r.Bottom : r.Right;
    const int h = fin - debut;
    if (h <= 0) return;
    TypeTSL t1, t2;
    CouleurEnTSL(ColorToRGB(couleur1), t1);
    CouleurEnTSL(ColorToRGB(couleur2), t2);
    // All bands share the hue and saturation of the darker colour. At equal luminance the first
    // colour serves a vertical gradient and the second a horizontal one.
    const TypeTSL base = t1.Luminance < t2.Luminance   ? t1
                         : t2.Luminance < t1.Luminance ? t2
                         : vertical                     ? t1
                                                        : t2;
    int l = t1.Luminance;
    const int cible = t2.Luminance;
    const bool monte = cible > l;
    // At least 1, so that h / d is defined; equal luminances then give one band over the whole
    // extent.
    const int d = std::max(1, std::abs(cible - l));
    const int sens = monte ? 1 : -1;
    auto bande = [&](int de, int a, int lum) {
        c.Brush.Color = Teinte(base, lum);
        c.Brush.Style = TBrushStyle::bsSolid;
        c.FillRect(vertical ? Rect(r.Left, de, r.Right, a) : Rect(de, r.Top, a, r.Bottom));
    };
    auto fini = [&] { return monte ? l > cible : l <= 0; };
    int pos = debut;
    if (d < h) {
        // Fewer luminance steps than pixels, so bands are several pixels wide. A rising gradient
        // over 10 pixels with 4 steps gives five bands of 2 pixels, the last at the target
        // luminance. k is read only when reste is not zero, which avoids a modulo by zero.
        const int largeur = h / d, reste = h % d, k = reste ? d / reste : 0;
        int allongees = 0, longueur = largeur;
        for (int i = 0; pos < fin; ++i) {
            // After some bands the next one grows by a pixel, until the remainder is spent.
            const bool grandit = reste && i > k && i % k == 0 && allongees < reste;
            const int suivante = largeur + (grandit ? 1 : 0);
            int a = pos + longueur;
            // If the next band would not fit whole, this one is stretched to the edge, leaving no
            // unpainted strip.
            if (a + suivante > fin) a = fin;
            bande(pos, a, l);
            pos = a;
            l += sens;
            if (fini()) break;
            longueur = suivante;
            if (grandit) ++allongees;
        }
    } else {
        // At least as many luminance steps as pixels, so each band is one pixel and the luminance
        // jumps. For 10 pixels and 25 steps it moves by 2, and by 3 after the bands of index 4, 6
        // and 8.
        const int pas = d / h, reste = d % h, k = reste ? h / reste : 0;
        int depenses = 0;
        for (int i = 0; pos < fin; ++i) {
            bande(pos, pos + 1, l);
            ++pos;
            int saut = pas;
            if (reste && i > k && i % k == 0 && depenses < reste) {
                ++saut;
                ++depenses;
            }
            l += sens * saut;
            if (fini()) break;
        }
    }
}

} // namespace

void DessinerDegradeVertical(TCanvas& c, const TRect& r, TColor couleur1, TColor couleur2) {
    Degrade(c, r, couleur1, couleur2, true);
}

void DessinerDegradeHorizontal(TCanvas& c, const TRect& r, TColor couleur1, TColor couleur2) {
    Degrade(c, r, couleur1, couleur2, false);
}

// Paints filled discs from the largest to the smallest, each covering the middle of the one
// before; the reverse order would leave only the largest visible. The hue and saturation are those
// of couleur1 throughout.
void DessinerDegradeCirculaire(TCanvas& c, TPoint centre, int rayon, TColor couleur1, TColor couleur2) {
    if (rayon <= 0 || couleur1 == couleur2) return;
    TypeTSL t1, t2;
    CouleurEnTSL(ColorToRGB(couleur1), t1);
    CouleurEnTSL(ColorToRGB(couleur2), t2);
    int l = t1.Luminance;
    const int cible = t2.Luminance;
    const bool monte = cible > l;
    // Luminances 20 apart or closer: one step per disc.
    const int n = std::max(1, std::abs(cible - l) - 20);
    auto disque = [&](int rr, int lum) {
        const TColor couleur = Teinte(t1, lum);
        c.Pen.Color = couleur;
        c.Brush.Color = couleur;
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Ellipse(Rect(centre.X - rr, centre.Y - rr, centre.X + rr, centre.Y + rr));
    };
    int rr = rayon, pris = 0;
    if (n < rayon) {
        // Radius larger than n: the radius shrinks by t for each single luminance step. Rising by
        // 24 with radius 10 gives n = 4, t = 2 and discs of radius 10, 8, 6, 4 and 2. When n is 1,
        // t is the whole radius and a single disc is painted.
        const int t = std::max(1, rayon / n), reste = rayon % n, tous = reste ? std::max(1, rayon / reste) : 0;
        bool chute = false;
        while (true) {
            disque(rr, l);
            rr -= t;
            if (reste && rr > t && rr % tous == 0 && pris < reste) {
                --rr;
                ++pris;
            }
            if (monte) {
                ++l;
                if (rr <= 1 || l >= cible) break;
            } else {
                --l;
                // When darkening, the 20 levels subtracted from n are taken in one drop, once, as
                // the radius reaches half.
                if (!chute && rr <= rayon / 2) {
                    l -= 20;
                    chute = true;
                }
                if (rr <= t || l <= 0) break;
            }
        }
    } else {
        // Here the radius shrinks by one pixel and the luminance jumps. Rising by 45 with radius
        // 10 gives n = 25: steps of 2, and of 3 after the even radii.
        const int pas = n / rayon, reste = n % rayon, tous = reste ? std::max(1, rayon / reste) : 0;
        while (true) {
            disque(rr, l);
            int saut = pas;
            if (reste && rr % tous == 0 && pris < reste) {
                ++saut;
                ++pris;
            }
            --rr;
            if (monte) {
                l += saut;
                if (rr <= 1 || l >= cible) break;
            } else {
                l -= saut;
                if (rr <= 1 || l < pas) break;
            }
        }
    }
}

void DessinerCercleTirets(TCanvas& c, TPoint centre, int rayon, TColor couleur) {
    const TPen ancien = c.Pen;
    const TBrushStyle style = c.Brush.Style;
    c.Pen.Color = couleur;
    c.Pen.Style = TPenStyle::psDash;
    // A clear brush keeps what is already drawn inside the circle. Both styles are put back
    // afterwards, but the pen keeps the new colour.
    c.Brush.Style = TBrushStyle::bsClear;
    c.Ellipse(Rect(centre.X - rayon, centre.Y - rayon, centre.X + rayon, centre.Y + rayon));
    c.Brush.Style = style;
    c.Pen.Style = ancien.Style;
}

void DessinerSegment(TCanvas& c, TPoint de, TPoint a, TColor couleur, int epaisseur) {
    c.Pen.Color = couleur;
    c.Pen.Width = epaisseur;
    c.MoveTo(de.X, de.Y);
    c.LineTo(a.X, a.Y);
}

// The angle is in radians. Screen Y grows downward, hence the subtraction: with radius 10, angle 0
// gives 10 pixels above the centre and pi/2 gives 10 to its right. Truncation pulls the point
// toward the centre.
void PointSurCercle(TPoint centre, int rayon, TPoint& point, double angle) {
    point.X = centre.X + static_cast<int>(std::trunc(rayon * std::sin(angle)));
    point.Y = centre.Y - static_cast<int>(std::trunc(rayon * std::cos(angle)));
}

namespace {
// Whole part then hundredths, with a point.
std::string NoteEnTexte(double note) {
    // Rounding to whole hundredths first carries correctly and drops the sign of a zero: 7.256
    // gives 7.26 and -0.004 gives 0.00.
    const long long centiemes = std::llround(std::fabs(note) * 100);
    std::string t = (note < 0 && centiemes ? "-" : "") + std::to_string(centiemes / 100) + ".";
    const int reste = int(centiemes % 100);
    return t + char('0' + reste / 10) + char('0' + reste % 10);
}
} // namespace

void DessinerPointValeur(TCanvas& c, int hauteurPolice, int cote, TColor couleur, TPoint point, double note) {
    c.Pen.Color = couleur;
    c.Brush.Color = couleur;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Ellipse(Rect(point.X - 6, point.Y - 6, point.X + 6, point.Y + 6));
    if (cote < 0 || cote > 3) return;
    const int ancienne = c.Font.Height();
    const std::string texte = NoteEnTexte(note);
    int h = hauteurPolice;
    c.Font.SetHeight(h);
    // Shrinks the font until the text is under 14 pixels high, stopping at a size of 5. Heights
    // may be negative, as in Windows fonts, so the step goes toward zero: -12 becomes -11, and 12
    // becomes 11.
    while (c.TextHeight(texte) >= 14 && std::abs(h) > 5) {
        h += h > 0 ? -1 : 1;
        c.Font.SetHeight(h);
    }
    const TColor couleurTexte = c.Font.Color();
    c.Font.SetColor(clBlack);
    const bool transparent = c.TransparentText;
    c.TransparentText = true;
    const int w = c.TextWidth(texte);
    TRect r = cote <= 1 ? Rect(point.X + 9, point.Y - 6, point.X + 9 + w, point.Y + 6)
                        : Rect(point.X - 9 - w, point.Y - 6, point.X - 9, point.Y + 6);
    c.DrawText(texte, r, (cote <= 1 ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    // Font and transparency are restored for the caller; pen and brush keep the dot's colour.
    c.TransparentText = transparent;
    c.Font.SetColor(couleurTexte);
    c.Font.SetHeight(ancienne);
}

void DessinerCarre(TCanvas& c, TPoint centre, int cote, TColor crayon, TColor fond) {
    c.Pen.Color = crayon;
    c.Pen.Width = 2;
    c.Brush.Color = fond;
    c.Brush.Style = TBrushStyle::bsSolid;
    // An even side cannot be centred, so its extra pixel goes right and down: 9 spans -4 to +4
    // around the centre, 10 spans -4 to +5.
    const int e = (cote - 1) / 2, plus = cote % 2 == 0 ? 1 : 0;
    c.Rectangle(Rect(centre.X - e, centre.Y - e, centre.X + e + plus, centre.Y + e + plus));
}

void DessinerImageEtiree(TCanvas& c, const TRect& r, const QImage* image) {
    if (image && !image->isNull()) c.StretchDraw(r, *image);
}

void DessinerBordures(TCanvas& c, const TRect& r, int cotes) {
    // Right and Bottom lie just outside the rectangle, so the last drawn column and row are one
    // less.
    const int d = r.Right - 1, b = r.Bottom - 1;
    auto ligne = [&](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
        // As in GDI, LineTo stops short of its end point; without this pixel the corners would
        // have gaps.
        c.Pixel(x2, y2, c.Pen.Color);
    };
    if (cotes & 8) ligne(r.Left, r.Top, d, r.Top);
    if (cotes & 4) ligne(d, r.Top, d, b);
    if (cotes & 2) ligne(r.Left, b, d, b);
    if (cotes & 1) ligne(r.Left, r.Top, r.Left, b);
}

// Returns the first height at which the sample reaches the box in either direction, or hauteurMax.
// The starting height is returned even if it is already too large.
int AjusterHauteurPolice(const std::string& police, TFontStyles style, const std::string& exemple, int hauteurDepart,
                         int hauteurMax, int hauteurBoite, int largeurBoite) {
    TCanvas c;
    c.Font.SetName(police);
    c.Font.SetStyle(style);
    int h = hauteurDepart;
    while (true) {
        c.Font.SetHeight(h);
        if (c.TextWidth(exemple) >= largeurBoite || c.TextHeight(exemple) >= hauteurBoite || h + 1 > hauteurMax) break;
        ++h;
    }
    return h;
}

// Returns the last size whose sample is strictly narrower than the control, unlike
// AjusterHauteurPolice, which returns the height that reached the limit. A null control counts as
// width 0, so tailleDepart comes back.
int AjusterTaillePolice(TControlState* controle, const std::string& police, TFontStyles style, const std::string& exemple,
                        int tailleDepart, int tailleMax) {
    TCanvas c;
    c.Font.SetName(police);
    c.Font.SetStyle(style);
    const int largeur = controle ? controle->Width() : 0;
    int taille = tailleDepart, retenue = tailleDepart;
    while (true) {
        c.Font.SetSize(taille);
        if (c.TextWidth(exemple) >= largeur) break;
        retenue = taille;
        if (taille + 1 > tailleMax) break;
        ++taille;
    }
    return retenue;
}

} // namespace tvl
