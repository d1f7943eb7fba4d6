#pragma once
// The full text of a list cell as a hint when it does not fit in its column; called by list screens
// from the list's mouse-move handler.
#include <functional>
#include <string>

#include "controls/VclListeTriee.h"

namespace tvl {

// Positions the screen's data on the row, sets the list's hint to the cell's full text and gives the
// name of the column shown at that position.
using TTexteCelluleListe = std::function<void(int colonne, int ligne, std::string& nom)>;

// The data row hinted, or 0.
int AfficherInfoFantomeListe(TVyxStringList* liste, vcl::TShiftState shift, int x, int y, const TTexteCelluleListe& texte);
int AfficherInfoFantomeListeTriee(TVyxSortedStringList* liste, vcl::TShiftState shift, int x, int y,
                                  const TTexteCelluleListe& texte);
// The last hinted cell (display position of the column, data row); (0, 0) when no hint is shown.
TListCoord DerniereCelluleInfoFantome();

} // namespace tvl
