#pragma once
// The pupils kind of the text import: one pupil per line. A pupil found by his name, first name and
// birth date is updated in place (a record equal to the stored one is not rewritten); a pupil that
// may be one of the base under other details is staged and listed in the correspondence screen; any
// other is created. Class and group changes of known pupils go through the update screen.
#include <cstdint>

namespace tvl {

// Registers the kind's handlers (GestionnairesImport, ident 4).
void EnregistrerImportEleves();

// The exit date a line sets, from its column read as LireDateLigneImport reads it: a date after
// today is kept within the school year (its last day at most, its first at least); -1 for an
// unreadable text (nothing changes, the line says why); 0 for an empty text.
double DateSortieLigneImport(double lue, double aujourdhui, double premierJour, double dernierJour);

} // namespace tvl
