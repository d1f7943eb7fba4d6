#include "foundation/Cryptage.h"

#include <algorithm>

#include "foundation/NombreAleatoire.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Stream.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TZoneEncryption, TObjet)
TVL_DEFINIR_CLASSE(TEncryption, TClasseNonInstanciable)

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

void TZoneEncryption::Appliquer(rtl::Stream& flux) const {
    const int64_t taille = flux.Size();
    if (taille < 0 || taille > INT32_MAX) throw rtl::EReadError("Erreur de lecture du flux");
    std::string donnees(static_cast<std::size_t>(taille), '\0');
    flux.SetPosition(0);
    if (flux.Read(donnees.data(), static_cast<int32_t>(taille)) != taille)
        throw rtl::EReadError("Erreur de lecture du flux");
    Appliquer(donnees);
    flux.SetPosition(0);
    if (flux.Write(donnees.data(), static_cast<int32_t>(taille)) != taille)
        throw rtl::EReadError("Erreur de lecture du flux");
}

std::string TEncryption::Appliquer(std::string_view texte, int32_t longueurCle) {
    const std::size_t k = longueurCle < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(longueurCle), texte.size());
    std::string reste(texte.substr(k));
    TZoneEncryption(texte.substr(0, k)).Appliquer(reste);
    return std::string(texte.substr(0, k)) + reste;
}

} // namespace tvl
