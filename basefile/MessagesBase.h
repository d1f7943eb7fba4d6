#pragma once
// The texts and messages of the base files: keys translated through the dictionary's hook, plain
// messages with an OK button through the message service (scripted in tests).
#include <string>

namespace tvl {

void AfficherMessageBase(const std::string& texte, const std::string& titre = "");

} // namespace tvl
