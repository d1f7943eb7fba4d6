#pragma once
// The SMS provider's wire format: each byte XORed with the high byte of a 16-bit running key fed
// back by the scrambled byte. It hides nothing (the transport's TLS protects the exchange); its
// three values are the provider's and come from the settings, never from the code.
#include <cstdint>
#include <string>

namespace tvl {

struct CleCryptageSMS {
    uint16_t Graine = 0;
    uint16_t Multiplicateur = 0;
    uint16_t Additif = 0;
};

std::string CrypterChaine(const std::string& texte, const CleCryptageSMS& cle);
std::string DecrypterChaine(const std::string& texte, const CleCryptageSMS& cle);

} // namespace tvl
