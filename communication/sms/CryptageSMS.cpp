#include "communication/sms/CryptageSMS.h"

namespace tvl {

namespace {

// The key is fed with the scrambled byte on both sides: the output when scrambling, the input when
// unscrambling.
std::string Transformer(const std::string& texte, const CleCryptageSMS& cle, bool crypter) {
    std::string sortie(texte.size(), '\0');
    uint16_t k = cle.Graine;
    for (size_t i = 0; i < texte.size(); ++i) {
        const auto entree = static_cast<uint8_t>(texte[i]);
        const auto octet = static_cast<uint8_t>(entree ^ (k >> 8));
        sortie[i] = static_cast<char>(octet);
        const uint8_t brouille = crypter ? octet : entree;
        k = static_cast<uint16_t>((uint32_t(k + brouille) * cle.Multiplicateur + cle.Additif) & 0xFFFF);
    }
    return sortie;
}

} // namespace

std::string CrypterChaine(const std::string& texte, const CleCryptageSMS& cle) { return Transformer(texte, cle, true); }
std::string DecrypterChaine(const std::string& texte, const CleCryptageSMS& cle) { return Transformer(texte, cle, false); }

} // namespace tvl
