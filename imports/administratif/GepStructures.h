#pragma once
// The readers of the establishment, subjects, staff, classes, MEF, groups and services of the older
// administrative database, registered with the import under their names.
#include <string>

namespace tvl {

// The subject of a code of the old database made current (a code ending in "O" is also tried
// without it); false when the staged subjects or the base lack it.
bool GepChercherMatiere(const std::string& code);

void InitialiserGepStructures();
void FinaliserGepStructures();

} // namespace tvl
