#include "communication/mail/ParametresSmtp.h"

namespace tvl {

// Stands until the SMTP client takes over the test.
std::optional<std::string> TesterConnexionSmtp(const TypeParametresSmtp&) {
    return std::string("Le test de connexion n'est pas disponible.");
}

} // namespace tvl
