#pragma once
// What opening, closing, creating and saving a base need of the application shell (its dialogs
// and its state) is the shell's port, recordstore/CoquillePourDonnees.h.
#include "recordstore/CrochetsReseau.h"

namespace tvl {

// Puts the shell's port back to its defaults (the base files' finalisation).
void FinaliserCrochetsOuverture();

} // namespace tvl
