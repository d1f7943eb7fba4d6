#pragma once
#include <cstdint>
#include <string>

namespace tvl {

// Line ends of a text (CR LF, lone CR and lone LF each count as one) converted by mode:
// 0 CR LF, 1 LF, 2 CR, 3 "<BR/>", 4 the two characters \n. Another mode leaves the text as it is.
void ConvertirFinsDeLigne(const std::string& texte, uint8_t mode, std::string& resultat);

} // namespace tvl
