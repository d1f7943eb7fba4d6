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

    bool operator==(const TypeParametresSmtp&) const = default;
};

// The defaults, used when nothing is stored and to refill an empty port field.
const TypeParametresSmtp& ParametresSmtpParDefaut();

// A missing value reads as its default; the passwords come from the secret store (or memory), and
// only while their login is on.
void LireParametresSmtp(TypeParametresSmtp& parametres);
// The passwords go to the secret store (or memory), never to the file; false when the settings file
// could not be written.
bool EcrireParametresSmtp(const TypeParametresSmtp& parametres);
// Also true for a connection in clear that would leave this computer or carry a login: such
// parameters are asked again, and the dialog refuses them.
bool ParametresSmtpIncomplets(const TypeParametresSmtp& parametres);
// "localhost", "::1" or an address of 127.0.0.0/8: the only servers reached in clear.
bool EstServeurBoucleLocale(const std::string& nom);
// Reads; when incomplete, asks the user and writes what he validated (with the dialog, in
// FicheParametresSmtp.cpp).
void ChargerParametresSmtp(TypeParametresSmtp& parametres);

// The real handshake of the settings' test button: empty when the server accepted, else the French
// text of the step that failed with the server's last reply.
std::optional<std::string> TesterConnexionSmtp(const TypeParametresSmtp& parametres);

} // namespace tvl
