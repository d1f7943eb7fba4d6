#pragma once
// The program's HTML mail: the SMTP settings of this computer, and one message (recipient, subject,
// HTML lines, one attachment) sent through them. Texts are in the program's code page.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// The settings under the "Courrier" key of the settings store. No password is kept: a server that
// asks for a login is not served.
struct ReglagesCourrier {
    std::string ServeurSmtp;
    int32_t PortSmtp = 25;
    bool StartTls = false;
    std::string Expediteur;          // the sender's address
    std::string AdresseAssistance;   // proposed to the sending of a base to support
};
ReglagesCourrier LireReglagesCourrier();
void EcrireReglagesCourrier(const ReglagesCourrier& r);

class TCourrierHtml {
public:
    // Takes the settings; false (nothing can be sent) without a server or a sender.
    bool Connecter();
    // True only when the server accepted the message.
    bool Envoyer();
    void Deconnecter();

    std::string Destinataire;
    std::string Sujet;
    std::vector<std::string> Lignes;  // HTML, each ending with its own "<br>"
    std::string PieceJointe;          // a path, or empty
    const std::string& Erreur() const noexcept { return erreur_; }

private:
    bool connecte_ = false;
    ReglagesCourrier reglages_;
    std::string erreur_;
};

// The text with < > & " escaped, for a line of an HTML body.
std::string EchapperHtml(const std::string& texte);

} // namespace tvl
