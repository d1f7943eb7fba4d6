#pragma once
// The program's SMTP connection: the parameters of this computer, one connection for a test or a
// batch, a reset between two messages, and every failure a French error that names the step and
// ends with the server's last reply. No password ever goes into a text.
#include <memory>
#include <string>
#include <vector>

#include "communication/mail/ParametresSmtp.h"
#include "foundation/Erreurs.h"
#include "platform/net/SmtpMail.h"

namespace tvl {

// The mail domain of the software's maker, whose mail to another domain would be confirmed. Empty:
// no address is internal, the question is never asked.
inline constexpr const char* kDomaineInterne = "";

class TClientSmtp {
public:
    void DefinirParametres(const TypeParametresSmtp& parametres);

    std::unique_ptr<TErreur> Connecter();
    std::unique_ptr<TErreur> VerifierExpediteur();
    std::unique_ptr<TErreur> Reinitialiser();
    // Sends TexteMessage (headers and body, written in full) to Destinataires.
    std::unique_ptr<TErreur> EnvoyerCourrier();
    std::unique_ptr<TErreur> Deconnecter();
    // Connects, checks the sender, disconnects: the first error.
    std::unique_ptr<TErreur> Tester();

    static bool EstAdresseInterne(const std::string& adresse);
    // CR LF, "Message du serveur :", CR LF and the server's last reply (or what kept it from answering).
    std::string MessageServeur() const;

    bool Connecte() const noexcept { return connexion_.IsOpen(); }
    // "Name" <address>, the name stripped of what would break the quotes.
    const std::string& Expediteur() const noexcept { return expediteur_; }
    const std::string& AdresseExpediteur() const noexcept { return adresse_; }
    const std::string& AdresseReponse() const noexcept { return reponse_; }
    const std::string& Serveur() const noexcept { return serveur_; }

    bool CourrierEnvoye = false;
    std::vector<std::string> Destinataires;
    std::string TexteMessage;

private:
    net::SmtpConnection connexion_;
    std::string serveur_, expediteur_, adresse_, reponse_;
};

// The key's text with each "%s" (or "%d", "%0:d", "%1:d" in order) replaced by the values.
std::string TexteCle(const std::string& cle, const std::vector<std::string>& valeurs = {});

} // namespace tvl
