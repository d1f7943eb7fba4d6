#pragma once
// The marks school life lays over the week grid's cells and course blocks: a lateness, an exclusion
// from a course, an infirmary visit, the half-day mark of sanctions and roll call, hatching that runs
// on from one cell to the next, and the fitting of a mark's text to its part. The absence grid, the
// pupil's day window and the course blocks paint with the same routines, so a mark looks alike
// wherever it shows. Each routine leaves the canvas's brush, pen and font as it found them.
#include <cstdint>
#include <string>

#include "platform/vcl/Graphics.h"

namespace tvl {

class TCustomGrille;

// A place or subject with no colour of its own; also the ground under a lateness strip.
constexpr vcl::TColor kCouleurSansCouleur = 0x949494;
// The grey of the hatching of the marks (the grid's neutral colour).
constexpr vcl::TColor kGrisMarques = 0x808080;
constexpr vcl::TColor kCouleurTraitExclusion = 0x0033FF;
constexpr vcl::TColor kCouleurTraitInfirmerie = 0x339900;
// How far the text of a part moves away from an exclusion mark (left) or an infirmary mark (right).
constexpr int kRetraitTexteMarque = 10;

// The text shortened one character at a time, with the suffix, until it is no wider than the width.
std::string TronquerTexteLargeur(const vcl::TCanvas& c, const std::string& texte, const std::string& suffixe,
                                 int largeur);

// The program's display size class that the marks' texts follow (7 points below 4, else 9).
int TailleAffichageMarques();
// Fits a mark's text to its part: sets the canvas font size and narrows the rectangle to the text,
// centred; a text taller than the part gets a smaller font, down to 6 points.
void AjusterTexteMarque(vcl::TCanvas& c, vcl::TRect& r, const std::string& texte, int tailleAffichage);

// The first offset of the hatching of the cell of that day index and slot, so that lines of step pas
// drawn from it join those of the neighbouring cells of a grid with cells of that size.
int DecalageHachureCellule(int pas, int largeurCellule, int hauteurCellule, int jour, int place);
// Pairs of 1-pixel lines at 45 degrees over the rectangle, continued across the cells of the grid
// (its cell size sets the phase; none: the phase of a 10-pixel cell).
void HachurerCelluleGrille(vcl::TCanvas& c, const vcl::TRect& r, int pas, const TCustomGrille* grille, int jour,
                           int place, vcl::TColor couleur);
// The same over cells of the given size.
void HachurerCellule(vcl::TCanvas& c, const vcl::TRect& r, int pas, int largeurCellule, int hauteurCellule, int jour,
                     int place, vcl::TColor couleur);

// The lateness strip: the part on the colourless grey, its inside in the place's colour framed in
// black, hatched when asked, with the lateness text in the colour that reads on the place's colour.
void DessinerRetardCellule(vcl::TCanvas& c, const vcl::TRect& r, bool hachurer, vcl::TColor couleur,
                           const TCustomGrille* grille, int jour, int place);
// The exclusion mark at the left of the places it covers: the icon in the exclusion colour and, on a
// mark taller than 27 pixels, a bracket down to 10 pixels above the bottom.
void DessinerExclusionCellule(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor couleur = kCouleurTraitExclusion);
// The infirmary mark at the right: the icon 15 pixels from the right edge and, on a mark taller than
// 30 pixels, a bracket 10 pixels from it.
void DessinerPassageInfirmerie(vcl::TCanvas& c, const vcl::TRect& r);
// The half-day mark of a period (sanctions, roll call), by its code: 1 it begins, 2 inside, 3 it ends,
// 4 it begins and ends, 0 or anything else none: a red line down the middle, a red triangle pointing
// down from the top where it begins and up from the bottom where it ends.
void DessinerAppelDemiJournee(vcl::TCanvas& c, const vcl::TRect& r, uint8_t marque);
// The midday break: a 2-pixel blue line across the cell at y (the afternoon's first row of a week
// grid), the pen given back.
void DessinerLigneMidi(vcl::TCanvas& c, const vcl::TRect& r, int y);
// The first non-zero code of the three kinds of sanction periods.
uint8_t CodeSanctionJour(const uint8_t (&codes)[3]);

// The colour of the exemption text over a fill: white over the colourless greys, else the fill made
// lighter when it is dark and darker when it is light.
vcl::TColor CouleurTexteDispense(vcl::TColor fond);

// Small painted glyphs of the blocks: two heads (a course with several teachers), 12 x 10 pixels
// from the point.
void DessinerIconePlusieursProfesseurs(vcl::TCanvas& c, int x, int y);
// A notebook (a course with an entry of the displayed week) and an information sign (that entry is
// flagged or its course is over), 12 x 10 pixels from the point.
void DessinerIconeCahier(vcl::TCanvas& c, int x, int y);
void DessinerIconeInfo(vcl::TCanvas& c, int x, int y);

} // namespace tvl
