#pragma once
// How this computer sends mail: the server, the sender, the login and the proxy, kept under the
// "Courrier" key of the settings store; the passwords never go there (secret store, or memory).
#include <cstdint>
#include <optional>
#include <string>

namespace tvl {

// How the connection is secured. Plain is allowed only towards a loopback server, never with a login.
enum class SecuriteSmtp : uint8_t { StartTls = 0, TlsImplicite = 1, Aucune = 2 };

struct TypeParametresSmtp {
    std::string NomServeur;
    uint16_t PortIpServeur = 25;
    std::string NomExpediteur;
    std::string AdresseExpediteur;
    std::string AdresseReponse;
    bool UtiliserProxy = false;
    std::string NomProxy;
    uint16_t PortIpProxy = 8080;
    bool AvecAuthentificationProxy = false;
    std::string IdentifiantProxy;
    std::string MotDePasseProxy;
    bool AvecAuthentification = false;
    std::string Identifiant;
    std::string MotDePasse;
    SecuriteSmtp Securite = SecuriteSmtp::StartTls;
    std::string FichierAutorites;   // an extra CA file, empty: the system's
    std::string AdresseAssistance;  // proposed to the sending of a base to support
};

// The defaults, used when nothing is stored and to refill an empty port field.
const TypeParametresSmtp& ParametresSmtpParDefaut();

void LireParametresSmtp(TypeParametresSmtp& parametres);
void EcrireParametresSmtp(const TypeParametresSmtp& parametres);
bool ParametresSmtpIncomplets(const TypeParametresSmtp& parametres);
// Reads; when incomplete, asks the user and writes what he validated.
void ChargerParametresSmtp(TypeParametresSmtp& parametres);

// The real handshake of the settings' test button: empty when the server accepted, else the French
// text of the step that failed with the server's last reply.
std::optional<std::string> TesterConnexionSmtp(const TypeParametresSmtp& parametres);

} // namespace tvl
