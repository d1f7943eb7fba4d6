#pragma once
// Translation of interface keys. The dictionary replaces TraduireCle when it is loaded; until then the
// default answers from the French texts of the components, or gives the key itself.
#include <cstdint>
#include <string>

namespace tvl {

// Sets texte to the translation of cle in the code page (0: 1252).
extern void (*TraduireCle)(const std::string& cle, uint32_t pageCode, std::string& texte);

// The translation of a key in 1252.
std::string Traduire(const std::string& cle);

} // namespace tvl
