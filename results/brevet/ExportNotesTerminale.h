#pragma once
// The final-year marks export run for its screen: the computation with the base's establishment code
// (its rows: tables/notes/LignesExportTerminale.h), and the file written beside its target and renamed
// over it, so that a file that cannot be created or written leaves the previous one whole.
#include <string>

#include "tables/notes/LignesExportTerminale.h"

namespace tvl {

void ExportTerminaleCalculer();
// False when the file could not be created or written (the message says which).
bool ExportTerminaleEcrireFichier(const std::string& nomFichier);

} // namespace tvl
