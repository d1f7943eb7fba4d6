#pragma once
// Text and pattern drawing shared by every owner-drawn surface: cell texts, centred and rotated texts,
// hatching. The routines keep no state; canvas settings they leave changed are stated per routine.
#include <string>

#include "platform/vcl/Graphics.h"

namespace tvl {

// A copy of the font turned by the angle (degrees, counter-clockwise).
vcl::TFont CreerPoliceInclinee(const vcl::TFont& police, int angle);
// Turned text from the bottom left of the rectangle, clipped to it; the canvas keeps the turned font
// and a clear brush.
void DessinerTexteIncline(vcl::TCanvas& c, const vcl::TRect& r, int dx, int dy, int angle, const std::string& texte);
// Turned text at a point; the canvas font is restored, the background stays transparent.
void DessinerTexteTourne(vcl::TCanvas& c, const std::string& texte, int x, int y, int angle);
// Fills the rectangle and centres a word-wrapped block in it; engraved when not enabled.
void DessinerTexteCentreMultiligne(vcl::TCanvas& c, const vcl::TRect& r, const std::string& texte, bool actif);
// Fills the rectangle and draws the text reading upward, centred across it.
void DessinerTexteVerticalCentre(vcl::TCanvas& c, const vcl::TRect& r, const std::string& texte, bool actif);
// The flags and rectangle DessinerTexteFormate draws with: a centred text that does not fit is left-aligned
// 3 pixels inside; single line unless word-break; never a prefix.
uint32_t PreparerTexteFormate(const vcl::TCanvas& c, vcl::TRect& r, const std::string& texte, uint32_t format);
void DessinerTexteFormate(vcl::TCanvas& c, const vcl::TRect& r, const std::string& texte, uint32_t format);
void DessinerTexteCellule(vcl::TCanvas& c, const vcl::TRect& r, int mx, int my, const std::string& texte, uint32_t format);
// A list cell in its colours: filled, then the text at a margin of 2 in the regular or bold style;
// the canvas keeps the brush, the font colour and the style.
void DessinerTexteCelluleCouleurs(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor fond, vcl::TColor encre, bool gras,
                                  const std::string& texte, uint32_t format);
// The width a column needs for a bold title at that font: the text, its two margins of 2, the cell's
// right edge line, and the few pixels the screen's letters run wider than their measure.
int LargeurTitreGras(const vcl::TFont& police, const std::string& titre);
void DessinerTexteDansMarges(vcl::TCanvas& c, const vcl::TRect& r, int mx, int my, const std::string& texte, uint32_t format);
// A grid's top-left corner over its first two columns and two title rows: each row draws its half
// of the black diagonal, and row 0 writes the text above it to the right, row 1 the one below it.
void DessinerCoinDiagonal(vcl::TCanvas& c, const vcl::TRect& r, int row, const std::string& haut, const std::string& bas);
// 45-degree lines across the rectangle, the pen switching between the two colours after each line.
void HachurerRectangle(vcl::TCanvas& c, const vcl::TRect& r, int pas, vcl::TColor a, vcl::TColor b);
// Paints a list cell (extended one pixel down) in the list's fixed colour.
void DessinerCelluleCouleurFixe(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor couleurFixe);
void AcquerirCurseurs();
void RelacherCurseurs();

} // namespace tvl
