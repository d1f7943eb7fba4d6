/*
 * Paints marks and small glyphs on a canvas shared with the rest of the cell drawing. Most drawing
 * routines open a GardeCanvasMarques, change brush, pen and font freely, and let its destructor
 * put them back. The helpers of the unnamed namespace below it restore nothing themselves and
 * count on the caller's guard. Text is fitted in two steps, AjusterTexteMarque for font and
 * rectangle and then TronquerTexteLargeur for the characters, while hatching takes its phase from
 * DecalageHachureCellule.
 */
#include "controls/MarquesGrille.h"

#include <QPainter>
#include <algorithm>

#include "controls/GrilleLibellee.h"
#include "controls/LiensCoquille.h"
#include "controls/Traduction.h"
#include "foundation/Couleurs.h"

namespace tvl {

using namespace vcl;

namespace {

// Puts the canvas's brush, pen and font back whatever the routine changed.
class GardeCanvasMarques {
public:
    // Copies the state on entry; the destructor gives it back at whatever point the routine
    // returns. Guards nest: the one in HachurerCellule restores the state DessinerRetardCellule
    // had set, not the state before the strip.
    explicit GardeCanvasMarques(TCanvas& c) : c_(c), brosse_(c.Brush), stylo_(c.Pen), transparent_(c.TransparentText) {
        police_.Assign(c.Font);
    }
    ~GardeCanvasMarques() {
        c_.Brush = brosse_;
        c_.Pen = stylo_;
        c_.Font.Assign(police_);
        c_.TransparentText = transparent_;
    }

private:
    TCanvas& c_;
    TBrush brosse_;
    TPen stylo_;
    TFont police_;
    bool transparent_;
};

// A 1-pixel solid pen and a solid brush, for the glyphs.
void PreparerGlyphe(TCanvas& c, TColor stylo, TColor brosse) {
    c.Pen.Color = stylo;
    c.Pen.Width = 1;
    c.Pen.Style = TPenStyle::psSolid;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = brosse;
}

// Leaves the pen changed, so the caller must hold a guard.
void TraitEpais(TCanvas& c, int x1, int y1, int x2, int y2, TColor couleur, int epaisseur) {
    c.Pen.Color = couleur;
    c.Pen.Width = epaisseur;
    c.Pen.Style = TPenStyle::psSolid;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// A no-entry sign: a disc of the colour with a white bar across.
void IconeExclusion(TCanvas& c, int x, int y, TColor couleur) {
    PreparerGlyphe(c, clBlack, couleur);
    c.Ellipse(Bounds(x, y, 11, 11));
    c.Brush.Color = clWhite;
    // The bar is centred in the 11-pixel square: (11 - 7) / 2 = 2 from the left and (11 - 3) / 2 =
    // 4 from the top.
    c.FillRect(Bounds(x + 2, y + 4, 7, 3));
}

// A green cross on white.
void IconeInfirmerie(TCanvas& c, int x, int y) {
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(Bounds(x, y, 11, 11));
    c.Brush.Color = kCouleurTraitInfirmerie;
    c.FrameRect(Bounds(x, y, 11, 11));
    c.FillRect(Bounds(x + 4, y + 2, 3, 7));
    c.FillRect(Bounds(x + 2, y + 4, 7, 3));
}

} // namespace

// The suffix is added only once a character has been dropped. The last try is the suffix alone; if
// even that is too wide, the result is empty.
std::string TronquerTexteLargeur(const TCanvas& c, const std::string& texte, const std::string& suffixe, int largeur) {
    if (c.TextWidth(texte) <= largeur) return texte;
    std::string t = texte;
    while (!t.empty()) {
        t.pop_back();
        if (c.TextWidth(t + suffixe) <= largeur) return t + suffixe;
    }
    return std::string();
}

// Without a main window layout the class is 1, which gives the 7-point font.
int TailleAffichageMarques() { return DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1; }

void AjusterTexteMarque(TCanvas& c, TRect& r, const std::string& texte, int tailleAffichage) {
    // The size is set before measuring, because the width and height below depend on it.
    c.Font.SetSize(tailleAffichage < 4 ? 7 : 9);
    // One extra pixel per character plus 3 of margin. A text 40 pixels wide with 8 characters
    // needs 51; in a part of 91 the left edge moves by 20. A text that does not fit leaves left
    // and right as they were.
    const int largeur = c.TextWidth(texte) + static_cast<int>(texte.size()) + 3;
    if (largeur < r.Width()) {
        r.Left += (r.Width() - largeur) / 2;
        r.Right = r.Left + largeur;
    }
    int hauteur = c.TextHeight(texte);
    while (hauteur > r.Height() && c.Font.Size() > 6) {
        c.Font.SetSize(c.Font.Size() - 1);
        hauteur = c.TextHeight(texte);
    }
    // If the text is still too tall at 6 points, top and bottom stay unchanged.
    if (hauteur <= r.Height()) {
        r.Top += (r.Height() - hauteur) / 2;
        r.Bottom = r.Top + hauteur;
    }
}

// Lines satisfy x + y = constant, so moving one cell right or down must shift the phase by minus
// the cell's width or height, modulo the step. When the step is smaller than the half width and
// the height, 2 * m and n are those shifts, for an even width. With step 10 and a cell of 50 x 24,
// m = 5 and n = 6; day 1, slot 2 gives (10 + 12 + 3) % 10 = 5.
int DecalageHachureCellule(int pas, int largeurCellule, int hauteurCellule, int jour, int place) {
    if (pas <= 0) return 0;
    const int demi = largeurCellule / 2;
    const int m = demi <= 0 ? 10 : pas < demi ? pas - demi % pas : pas % demi;
    const int n = hauteurCellule <= 0 ? 10 : pas < hauteurCellule ? pas - hauteurCellule % pas : pas % hauteurCellule;
    int decalage = (2 * jour * m + place * n + 3) % pas;
    if (decalage >= 13) decalage -= 12;
    return decalage;
}

void HachurerCelluleGrille(TCanvas& c, const TRect& r, int pas, const TCustomGrille* grille, int jour, int place,
                           TColor couleur) {
    // A null grid passes sizes of 0, which DecalageHachureCellule replaces by its default shifts
    // of 10.
    HachurerCellule(c, r, pas, grille ? grille->ColWidth() : 0, grille ? grille->RowHeight() : 0, jour, place, couleur);
}

void HachurerCellule(TCanvas& c, const TRect& r, int pas, int largeur, int hauteur, int jour, int place, TColor couleur) {
    if (pas <= 0 || r.Empty()) return;
    GardeCanvasMarques garde(c);
    const int w = r.Width(), h = r.Height();
    c.Pen.Color = couleur;
    c.Pen.Width = 1;
    c.Pen.Style = TPenStyle::psSolid;
    // a line is x + y = u inside the part, drawn from its left or bottom edge up to its top or right edge
    auto diagonale = [&](int u) {
        // The last diagonal is the single pixel of the bottom right corner, (w - 1) + (h - 1) = w
        // + h - 2.
        if (u < 0 || u > w + h - 2) return;
        // Both ends are clamped to the part. With w = 20, h = 10 and u = 12, the line runs from
        // (3, 9) to (12, 0); LineTo is given the point one step further, (13, -1).
        const int x0 = std::max(0, u - (h - 1)), x1 = std::min(w - 1, u);
        c.MoveTo(r.Left + x0, r.Top + u - x0);
        c.LineTo(r.Left + x1 + 1, r.Top + u - x1 - 1);
    };
    // the pair before the offset may still show its second line in the corner
    for (int u = DecalageHachureCellule(pas, largeur, hauteur, jour, place) - pas; u <= w + h - 2; u += pas) {
        diagonale(u);
        diagonale(u + 1);
    }
}

// The layers are painted from back to front: ground, coloured strip, frame, hatching, text.
// Changing the order would hide the later ones.
void DessinerRetardCellule(TCanvas& c, const TRect& r, bool hachurer, TColor couleur, const TCustomGrille* grille,
                           int jour, int place) {
    if (r.Empty()) return;
    GardeCanvasMarques garde(c);
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = kCouleurSansCouleur;
    c.FillRect(r);
    TRect bande = r;
    bande.Inflate(-1, -1);
    c.Brush.Color = couleur;
    c.FillRect(bande);
    Frame3D(c, bande, clBlack, clBlack, 2);
    if (hachurer) HachurerCelluleGrille(c, bande, 10, grille, jour, place, kGrisMarques);
    const std::string texte = TraduireCle("TvlConstUnRetard");
    // Bold is set before the text is fitted, since it changes the measured width.
    c.Font.SetStyle(c.Font.Style() | fsBold);
    c.Font.SetColor(CouleurTexteContrastee(CouleurEnRVB(couleur)));
    TRect zone = bande;
    AjusterTexteMarque(c, zone, texte, TailleAffichageMarques());
    c.TransparentText = true;
    // Truncation comes after AjusterTexteMarque because it must measure with the final font size.
    c.DrawText(TronquerTexteLargeur(c, texte, ".", bande.Width()), zone, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void DessinerExclusionCellule(TCanvas& c, const TRect& r, TColor couleur) {
    if (r.Empty()) return;
    GardeCanvasMarques garde(c);
    IconeExclusion(c, r.Left + 1, r.Top + 1, couleur);
    // The 11-pixel icon ends just above Top + 12, so the bracket starts at Top + 13. At a height
    // of 28 its upright still has 5 pixels, from 13 to 18.
    if (r.Height() > 27) {
        const int x = r.Left + 6, bas = r.Bottom - 10;
        TraitEpais(c, x, r.Top + 13, x, bas, kCouleurTraitExclusion, 2);
        TraitEpais(c, x, bas, x + 9, bas, kCouleurTraitExclusion, 2);
    }
}

// Mirror image of the exclusion mark: the upright at Right - 10 falls under the middle of the
// icon, 5 pixels from its left side, and the foot points left.
void DessinerPassageInfirmerie(TCanvas& c, const TRect& r) {
    if (r.Empty()) return;
    GardeCanvasMarques garde(c);
    IconeInfirmerie(c, r.Right - 15, r.Top + 1);
    if (r.Height() > 30) {
        const int x = r.Right - 10, bas = r.Bottom - 10;
        TraitEpais(c, x, r.Top + 13, x, bas, kCouleurTraitInfirmerie, 2);
        TraitEpais(c, x, bas, x - 9, bas, kCouleurTraitInfirmerie, 2);
    }
}

void DessinerAppelDemiJournee(TCanvas& c, const TRect& r, uint8_t marque) {
    if (marque < 1 || marque > 4 || r.Empty()) return;
    GardeCanvasMarques garde(c);
    const int milieu = r.Left + r.Width() / 2;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = clRed;
    // Two pixels wide, one on either side of milieu.
    c.FillRect(Rect(milieu - 1, r.Top, milieu + 1, r.Bottom));
    c.Pen.Color = clRed;
    c.Pen.Width = 1;
    // Code 4 passes both tests and gets both triangles, each 30 pixels wide at the edge and 15
    // high.
    if (marque == 1 || marque == 4) c.Polygon({{milieu - 15, r.Top}, {milieu + 15, r.Top}, {milieu, r.Top + 15}});
    if (marque == 3 || marque == 4)
        c.Polygon({{milieu - 15, r.Bottom - 1}, {milieu + 15, r.Bottom - 1}, {milieu, r.Bottom - 16}});
}

// The array order is the priority: {0, 3, 1} gives 3.
uint8_t CodeSanctionJour(const uint8_t (&codes)[3]) {
    for (uint8_t code : codes)
        if (code != 0) return code;
    return 0;
}

// The fill is converted to RGB first, so that the comparisons with the two greys and the luminance
// work on a plain colour.
TColor CouleurTexteDispense(TColor fond) {
    const TColor rvb = CouleurEnRVB(fond);
    if (rvb == kCouleurSansCouleur || rvb == kGrisMarques) return clWhite;
    TypeTSL tsl{};
    CouleurEnTSL(rvb, tsl);
    return tsl.Luminance < 101 ? EclaircirCouleur(rvb, 100) : AssombrirCouleur(rvb, 90);
}

void DessinerIconePlusieursProfesseurs(TCanvas& c, int x, int y) {
    GardeCanvasMarques garde(c);
    PreparerGlyphe(c, clBlack, clWhite);
    for (int i = 0; i < 2; ++i) {
        // The second figure starts 5 pixels to the right and is painted over the first; 5 + 7
        // gives the total width of 12.
        const int dx = x + i * 5;
        c.Brush.Color = i == 0 ? clWhite : clYellow;
        c.Ellipse(Bounds(dx + 1, y, 5, 5));
        c.Rectangle(Bounds(dx, y + 5, 7, 5));
    }
}

void DessinerIconeCahier(TCanvas& c, int x, int y) {
    GardeCanvasMarques garde(c);
    PreparerGlyphe(c, clBlack, clWhite);
    c.Rectangle(Bounds(x, y, 12, 10));
    c.Brush.Color = clNavy;
    c.FillRect(Bounds(x, y, 3, 10));
    // Three lines of writing, at y + 3, y + 5 and y + 7.
    for (int ligne = y + 3; ligne < y + 9; ligne += 2) {
        c.MoveTo(x + 5, ligne);
        c.LineTo(x + 10, ligne);
    }
}

void DessinerIconeInfo(TCanvas& c, int x, int y) {
    GardeCanvasMarques garde(c);
    PreparerGlyphe(c, clNavy, clNavy);
    c.Ellipse(Bounds(x + 1, y, 10, 10));
    c.Brush.Color = clWhite;
    // The dot and the stem of the "i", 2 pixels wide and centred in the disc.
    c.FillRect(Bounds(x + 5, y + 2, 2, 2));
    c.FillRect(Bounds(x + 5, y + 5, 2, 4));
}

void DessinerLigneMidi(vcl::TCanvas& c, const vcl::TRect& r, int y) {
    // Only the pen is changed here, so a copy of it replaces the full guard.
    const vcl::TPen crayon = c.Pen;
    c.Pen.Width = 2;
    c.Pen.Color = vcl::clBlue;
    c.MoveTo(r.Left, y);
    c.LineTo(r.Right, y);
    c.Pen = crayon;
}

} // namespace tvl
