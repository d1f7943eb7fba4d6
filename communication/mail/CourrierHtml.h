#pragma once
// The program's HTML mail, one message at a time on one connection: recipient, copy, blind copy,
// subject, HTML lines and attached files. Texts are in the program's code page; the message is
// written in full here (UTF-8 quoted-printable HTML, base64 attachments) and sent as it stands.
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tvl {

class TClientSmtp;

class TCourrierHtml {
public:
    TCourrierHtml();
    ~TCourrierHtml();
    // Reads the parameters and opens the connection; false (Erreur says why) when either fails.
    bool Connecter();
    // True only when the server accepted the message.
    bool Envoyer();
    void Deconnecter();

    std::string AdresseExpediteur;
    std::string NomExpediteur;
    std::string AdresseDestinataire;
    std::string NomDestinataire;
    std::string AdresseCopie;
    std::string NomCopie;
    std::string AdresseCopieCachee;
    std::string NomCopieCachee;      // written nowhere
    std::string Sujet;               // its first 100 characters are sent
    std::string Erreur;              // the last error, "Envoi annulé", or empty
    std::set<std::string> PiecesJointes;
    std::vector<std::string> Lignes;  // HTML, each ending with its own "<br>"

private:
    std::unique_ptr<TClientSmtp> client_;
};

// The date of a message header: "ddd, d mmm yyyy hh:mm:ss +hhmm" in English, local time.
std::string DateCourrierRfc822();
// The machine's name for message identifiers: letters, digits, dots and hyphens only, "localhost"
// when it cannot be read.
std::string NomHoteLocal();

} // namespace tvl
