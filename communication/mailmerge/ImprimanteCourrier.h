#pragma once
// The printer the letters' print dialogs show: whether any is installed, and the current one's name.
#include <string>

namespace tvl {

// No printer installed; a list that cannot be read counts as none.
bool AucuneImprimanteCourrier();
// The current printer's name; empty without one.
std::string NomImprimanteCourrier();

} // namespace tvl
