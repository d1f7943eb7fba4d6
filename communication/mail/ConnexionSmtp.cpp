/*
 * Runs a whole connection test on a temporary client and returns the first error's text, or
 * nothing on success.
 */
#include "communication/mail/ClientSmtp.h"
#include "communication/mail/ParametresSmtp.h"

namespace tvl {

std::optional<std::string> TesterConnexionSmtp(const TypeParametresSmtp& parametres) {
    TClientSmtp client;
    client.DefinirParametres(parametres);
    if (auto e = client.Tester()) return e->GetMessage();
    return std::nullopt;
}

} // namespace tvl
