#pragma once
#include <cstdint>
#include <string>

namespace tvl {

// Fins de ligne d'un texte (CR LF, CR seul et LF seul comptent chacun pour une) converties selon le
// mode : 0 CR LF, 1 LF, 2 CR, 3 "<BR/>", 4 les deux caractères \n. Tout autre mode laisse le texte intact.
void ConvertirFinsDeLigne(const std::string& texte, uint8_t mode, std::string& resultat);

} // namespace tvl
