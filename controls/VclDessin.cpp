/*
 * Draws tilted, wrapped, engraved and cell texts, plus a few fills, on a canvas lent by the
 * caller. Cell texts pass from DessinerTexteCellule, which fills the background, to
 * DessinerTexteDansMarges, which narrows the rectangle, and then to DessinerTexteFormate, which
 * settles the format and draws. Brush, pen and font settings often stay changed on the canvas, so
 * a caller must set its own again before drawing something else.
 */
#include "controls/VclDessin.h"

#include "controls/Ressources.h"

namespace tvl {

using namespace vcl;

TFont CreerPoliceInclinee(const TFont& police, int angle) {
    TFont f;
    f.Assign(police);
    // Orientation counts in tenths of a degree: 45 becomes 450. The font passed in is not changed.
    f.SetOrientation(angle * 10);
    return f;
}

void DessinerTexteIncline(TCanvas& c, const TRect& r, int dx, int dy, int angle, const std::string& texte) {
    c.Brush.Style = TBrushStyle::bsClear;
    c.Font.Assign(CreerPoliceInclinee(c.Font, angle));
    // The start point is measured from the left and bottom edges, and the text is cut at 255
    // bytes. The clear brush and the tilted font remain on the canvas.
    c.TextOutClipped(r, r.Left + dx, r.Bottom - dy, texte.substr(0, 255));
}

void DessinerTexteTourne(TCanvas& c, const std::string& texte, int x, int y, int angle) {
    TFont ancienne;
    // The font is saved before the tilted one replaces it and is put back at the end;
    // TransparentText stays on.
    ancienne.Assign(c.Font);
    TFont tournee = CreerPoliceInclinee(c.Font, angle);
    tournee.SetPitch(TFontPitch::fpFixed);
    c.Font.Assign(tournee);
    c.TransparentText = true;
    c.TextOut(x, y, texte);
    c.Font.Assign(ancienne);
}

namespace {
// The engraved copy of a disabled text, one pixel down and right in the highlight colour.
template <class Dessin> void Grave(TCanvas& c, TRect& r, bool actif, Dessin&& dessiner) {
    // The drawing function must read r at each call, because the first pass relies on the shifted
    // rectangle. A disabled text leaves the font in the shadow colour.
    if (!actif) {
        r.Offset(1, 1);
        c.Font.SetColor(clBtnHighlight);
        dessiner();
        r.Offset(-1, -1);
        c.Font.SetColor(clBtnShadow);
    }
    dessiner();
}
} // namespace

void DessinerTexteCentreMultiligne(TCanvas& c, const TRect& rect, const std::string& texte, bool actif) {
    c.FillRect(rect);
    if (texte.empty()) return;
    TRect m = Rect(0, 0, rect.Width(), 0);
    c.DrawText(texte, m, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    const int e = actif ? 1 : 0;
    TRect r = rect;
    // DrawText does not centre wrapped text vertically, so the rectangle is shrunk around the
    // measured size. For a height of 50 and a text of 20, an active text starts 14 pixels down,
    // (30 - 1) / 2. A text that is too tall starts at the top.
    const int sx = rect.Width() - m.Width() - 4;
    if (sx > 0) r.Inflate(-((sx - e) / 2), 0);
    const int sy = rect.Height() - m.Height();
    if (sy > 0) r.Inflate(0, -((sy - e) / 2));
    const bool t = c.TransparentText;
    c.TransparentText = true;
    Grave(c, r, actif, [&] {
        // Each pass gets a fresh copy, so nothing DrawText does to it can shift the second one.
        TRect d = r;
        c.DrawText(texte, d, DT_WORDBREAK | DT_CENTER);
    });
    c.TransparentText = t;
}

void DessinerTexteVerticalCentre(TCanvas& c, const TRect& rect, const std::string& texte, bool actif) {
    c.FillRect(rect);
    if (texte.empty()) return;
    // The text will run upwards, so it is measured with the height of the rectangle as its line
    // width; w then lies along the height and h across the width.
    TRect m = Rect(0, 0, rect.Height(), 0);
    c.DrawText(texte, m, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    const int w = m.Width(), h = m.Height();
    const int sa = rect.Height() - w - 4, sx = rect.Width() - h;
    TRect r = rect;
    if (sx > 0) r.Inflate(-(sx / 2), 0);
    // In a rectangle 20 wide and 100 high, a text measured at 60 by 14 starts 3 pixels from the
    // left and 3 above the bottom. The font stays turned afterwards.
    if (sa > 0) r.Bottom -= sx > 0 ? sx / 2 : 4;
    c.Font.Assign(CreerPoliceInclinee(c.Font, 90));
    const bool t = c.TransparentText;
    c.TransparentText = true;
    Grave(c, r, actif, [&] { c.TextOutClipped(r, r.Left, r.Bottom, texte); });
    c.TransparentText = t;
}

uint32_t PreparerTexteFormate(const TCanvas& c, TRect& r, const std::string& texte, uint32_t format) {
    // A text too wide to centre goes to the left with 3 pixels off each side, so that its
    // beginning stays visible. In a width of 50, a text of 47 is still centred and one of 48 is
    // not.
    if ((format & DT_CENTER) && c.TextWidth(texte) + 4 > r.Width() + 1) {
        format &= ~DT_CENTER;
        r.Left += 3;
        r.Right -= 3;
    }
    if (!(format & DT_WORDBREAK)) format |= DT_SINGLELINE;
    // Ampersands in the data are shown as they are, not taken as accelerator marks.
    return format | DT_NOPREFIX;
}

void DessinerTexteFormate(TCanvas& c, const TRect& rect, const std::string& texte, uint32_t format) {
    TRect r = rect;
    const bool t = c.TransparentText;
    c.TransparentText = true;
    format = PreparerTexteFormate(c, r, texte, format);
    c.DrawText(texte, r, format);
    c.TransparentText = t;
}

void DessinerTexteDansMarges(TCanvas& c, const TRect& rect, int mx, int my, const std::string& texte, uint32_t format) {
    TRect r = rect;
    r.Left += mx;
    r.Right -= mx;
    // Only the top is moved by my; the bottom edge stays.
    r.Top += my;
    DessinerTexteFormate(c, r, texte, format);
}

int LargeurTitreGras(const TFont& police, const std::string& titre) {
    // Measures on a canvas of its own, so no caller's font is disturbed; 8 pixels are added to the
    // bold width.
    TCanvas c;
    c.Font = police;
    c.Font.SetStyle(fsBold);
    return c.TextWidth(titre) + 8;
}

void DessinerTexteCellule(TCanvas& c, const TRect& rect, int mx, int my, const std::string& texte, uint32_t format) {
    c.FillRect(rect);
    DessinerTexteDansMarges(c, rect, mx, my, texte, format);
}

void DessinerTexteCelluleCouleurs(TCanvas& c, const TRect& r, TColor fond, TColor encre, bool gras, const std::string& texte, uint32_t format) {
    c.Brush.Color = fond;
    c.Font.SetColor(encre);
    // The style is replaced, not added to: italic or underline is lost in either case.
    c.Font.SetStyle(gras ? fsBold : 0);
    DessinerTexteCellule(c, r, 2, 0, texte, format);
}

void HachurerRectangle(TCanvas& c, const TRect& r, int pas, TColor a, TColor b) {
    // With a zero or negative step the loop would not advance towards its end.
    if (pas <= 0) return;
    const int h = r.Height();
    for (int x = r.Left; x < r.Right + h; x += pas) {
        // x runs along the top edge and then on down the right side. For a rectangle 10 wide and 4
        // high at the origin, x = 9 goes from (8, 0) to (4, 4), and x = 12 from (9, 2) to (7, 4).
        const TPoint debut = x > r.Right ? TPoint{r.Right - 1, r.Top + x - r.Right} : TPoint{x - 1, r.Top};
        const TPoint fin = x > r.Left + h ? TPoint{x - h - 1, r.Bottom} : TPoint{r.Left - 1, r.Top + x - r.Left};
        c.MoveTo(debut.X, debut.Y);
        c.LineTo(fin.X, fin.Y);
        // The first line takes the pen's colour on entry; after it a and b alternate, starting
        // with a unless the pen was already a.
        c.Pen.Color = c.Pen.Color == a ? b : a;
    }
}

void DessinerCelluleCouleurFixe(TCanvas& c, const TRect& r, TColor couleurFixe) {
    c.Brush.Color = couleurFixe;
    c.Brush.Style = TBrushStyle::bsSolid;
    TRect cellule = r;
    // Fills one more row of pixels below the cell.
    cellule.Bottom += 1;
    c.FillRect(cellule);
}

void AcquerirCurseurs() { ChargerCurseurs(); }
void RelacherCurseurs() { LibererCurseurs(); }

void DessinerCoinDiagonal(vcl::TCanvas& c, const vcl::TRect& r, int row, const std::string& haut, const std::string& bas) {
    c.Pen.Color = vcl::clBlack;
    const int milieu = (r.Left + r.Right) / 2;
    // The two rows share one diagonal: between 0 and 80, row 0 goes from 0 to 40 and the other
    // from 40 to 80. So haut is set to the right and bas to the left.
    c.MoveTo(row == 0 ? r.Left : milieu, r.Top);
    c.LineTo(row == 0 ? milieu : r.Right, r.Bottom);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clBlack);
    DessinerTexteCellule(c, r, 2, 1, row == 0 ? haut : bas,
                         vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX | (row == 0 ? vcl::DT_RIGHT : vcl::DT_LEFT));
}

} // namespace tvl
