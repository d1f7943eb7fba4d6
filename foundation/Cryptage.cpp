#include "foundation/Cryptage.h"

#include <algorithm>

#include "foundation/NombreAleatoire.h"

namespace tvl {

void TZoneEncryption::Appliquer(std::string& donnees) const {
    TNombreAleatoire::Initialiser(Cle);
    const std::size_t n = donnees.size();
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        const uint16_t v = TNombreAleatoire::Suivant();
        donnees[i] = static_cast<char>(static_cast<uint8_t>(donnees[i]) ^ (v & 0xFF));
        donnees[i + 1] = static_cast<char>(static_cast<uint8_t>(donnees[i + 1]) ^ (v >> 8));
    }
    if (i < n) {
        const uint16_t v = TNombreAleatoire::Suivant();
        donnees[i] = static_cast<char>(static_cast<uint8_t>(donnees[i]) ^ (v & 0xFF));
    }
}

std::string TEncryption::Appliquer(std::string_view texte, int32_t longueurCle) {
    const std::size_t k = longueurCle < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(longueurCle), texte.size());
    std::string reste(texte.substr(k));
    TZoneEncryption(texte.substr(0, k)).Appliquer(reste);
    return std::string(texte.substr(0, k)) + reste;
}

} // namespace tvl
