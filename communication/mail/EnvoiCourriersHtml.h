#pragma once
// HTML messages that write all their headers themselves, and a batch of them sent on one SMTP
// connection with one summary box: how many went, which recipients failed and why.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "communication/mail/DocumentMhtml.h"

namespace tvl {

class TClientSmtp;

class TCourrierMhtml : public TDocumentMhtml {
public:
    explicit TCourrierMhtml(const std::string& nomSection);
    // 0 To, 1 Cc, 2 Bcc (only the low seven bits of the kind count).
    std::vector<std::string>& Destinataires(uint8_t genre) { return destinataires_.at((genre & 0x7F) % 3); }
    std::string Sujet;
    std::string XMailer;
    std::string MessageId;
    std::string DateCourrier;
    // Writes the message into the client: its text, and the union of the recipients, each once. False
    // (nothing written) when an address is not a plain address; it is then in AdressesRefusees.
    virtual bool PreparerEnvoi(TClientSmtp& client);
    std::vector<std::string> AdressesRefusees;

private:
    std::array<std::vector<std::string>, 3> destinataires_;
};

class TEnvoiCourriersHtml {
public:
    TEnvoiCourriersHtml(const std::string& nom, const std::string& mailer);
    virtual ~TEnvoiCourriersHtml();
    size_t Nombre() const noexcept { return courriers_.size(); }
    TCourrierMhtml* Courrier(size_t i) const { return courriers_.at(i).get(); }
    TCourrierMhtml* AjouterCourrier();
    // Sends every message, shows the summary, then empties the batch; true when none failed.
    bool EnvoyerTout();

    std::string Horodatage;
    std::string Mailer;
    std::string SuffixeMessageId;
    // The last summary shown, and the recipients that failed (sorted, each once).
    std::string Bilan;
    std::vector<std::string> DestinatairesEchoues;

protected:
    virtual std::unique_ptr<TCourrierMhtml> CreerCourrier(const std::string& nomSection);
    virtual void DaterCourriers();

private:
    std::vector<std::unique_ptr<TCourrierMhtml>> courriers_;
};

} // namespace tvl
