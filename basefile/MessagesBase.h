#pragma once
// The plain messages of the base files, with an OK button: through the data layers' message window
// (recordstore/CrochetsReseau.h), which controls fills at its start.
#include <string>

namespace tvl {

void AfficherMessageBase(const std::string& texte, const std::string& titre = "");

} // namespace tvl
