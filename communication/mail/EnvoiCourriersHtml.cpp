/*
 * Composes a batch of HTML messages and sends it over one connection. AjouterCourrier creates a
 * message that the caller fills through the returned pointer; EnvoyerTout connects once, dates the
 * messages, then has each one write itself into the shared client with PreparerEnvoi before
 * EnvoyerCourrier sends it. A message that fails does not stop those after it: its recipients and
 * error go into the summary. The batch is emptied whatever the outcome.
 */
#include "communication/mail/EnvoiCourriersHtml.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <set>

#include "communication/mail/CourrierHtml.h"
#include "communication/mail/ClientSmtp.h"
#include "communication/mail/ParametresSmtp.h"
#include "controls/VclDialogue.h"

namespace tvl {

namespace {

// "TO: a," then one continuation line per further address, the last without a comma.
void AjouterEnteteAdresses(std::vector<std::string>& entetes, const std::string& nom, const std::vector<std::string>& adresses) {
    // No addresses, no header: a message with only copies has no TO line.
    if (adresses.empty()) return;
    std::string l = nom + ": " + adresses[0];
    // The tab after CR LF makes the new line a continuation of the same header.
    for (size_t i = 1; i < adresses.size(); ++i) l += ",\r\n\t" + adresses[i];
    entetes.push_back(l);
}

} // namespace

TCourrierMhtml::TCourrierMhtml(const std::string& nomSection) : TDocumentMhtml(nomSection) { PartieUnique = true; }

bool TCourrierMhtml::PreparerEnvoi(TClientSmtp& client) {
    AdressesRefusees.clear();
    std::set<std::string> tous;
    for (const auto& liste : destinataires_)
        for (const std::string& a : liste) {
            // A refused address still joins the set, so client.Destinataires is complete even when
            // this returns false; EnvoyerTout reads it to list the failed recipients.
            if (!net::PlainAddress(a)) AdressesRefusees.push_back(a);
            tous.insert(a);
        }
    client.Destinataires.assign(tous.begin(), tous.end());
    // The client is shared by the batch: without this, a refused message would leave the previous
    // message's text in it.
    client.TexteMessage.clear();
    if (!AdressesRefusees.empty()) return false;
    std::vector<std::string> entetes = {"From: " + client.Expediteur()};
    if (!client.AdresseReponse().empty() && net::PlainAddress(client.AdresseReponse()))
        entetes.push_back("Reply-To: " + client.AdresseReponse());
    // Lists 0 and 1 get a header. List 2, the blind copies, appears only in client.Destinataires.
    AjouterEnteteAdresses(entetes, "TO", destinataires_[0]);
    AjouterEnteteAdresses(entetes, "CC", destinataires_[1]);
    entetes.push_back("Subject: " + Sujet);
    entetes.push_back("Date: " + DateCourrier);
    entetes.push_back("X-Mailer: " + XMailer);
    entetes.push_back("Message-Id: <" + MessageId + ">");
    Ecrire(&entetes, true, client.TexteMessage);
    return true;
}

TEnvoiCourriersHtml::TEnvoiCourriersHtml(const std::string& nom, const std::string& mailer) : Mailer(mailer) {
    const std::time_t t = std::time(nullptr);
    std::tm l{};
    localtime_r(&t, &l);
    char texte[32];
    std::strftime(texte, sizeof texte, "%Y%m%d%H%M%S", &l);
    // Taken once, in local time, and shared by the section names and identifiers of the whole
    // batch.
    Horodatage = texte;
    SuffixeMessageId = "." + nom + "@" + NomHoteLocal();
}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

std::unique_ptr<TCourrierMhtml> TEnvoiCourriersHtml::CreerCourrier(const std::string& nomSection) {
    return std::make_unique<TCourrierMhtml>(nomSection);
}

TCourrierMhtml* TEnvoiCourriersHtml::AjouterCourrier() {
    // The position the message is about to take: the first gets 0, the second 1.
    const std::string n = std::to_string(courriers_.size());
    auto c = CreerCourrier("NouvelleSection" + Horodatage + n);
    c->XMailer = Mailer;
    c->MessageId = Horodatage + n + SuffixeMessageId;
    // The vector owns the message. Its growth moves only the pointers, so the one returned stays
    // valid until EnvoyerTout empties the batch.
    courriers_.push_back(std::move(c));
    return courriers_.back().get();
}

void TEnvoiCourriersHtml::DaterCourriers() {
    // Read once, so that all messages of the batch carry the same date.
    const std::string maintenant = DateCourrierRfc822();
    for (auto& c : courriers_) c->DateCourrier = maintenant;
}

bool TEnvoiCourriersHtml::EnvoyerTout() {
    // Its destructor empties the batch on every way out, early returns included; pointers obtained
    // from AjouterCourrier are dead after EnvoyerTout.
    struct Vider {
        std::vector<std::unique_ptr<TCourrierMhtml>>& liste;
        ~Vider() { liste.clear(); }
    } vider{courriers_};
    Bilan.clear();
    DestinatairesEchoues.clear();
    if (courriers_.empty()) {
        Bilan = TexteCle("TvlEnvoiCourriersAucun");
        AfficherMessage(true, Bilan, "", gmSimple, mbOK);
        return false;
    }
    TypeParametresSmtp p;
    ChargerParametresSmtp(p);
    // This way out shows no box and leaves Bilan empty.
    if (ParametresSmtpIncomplets(p)) return false;
    TClientSmtp client;
    client.DefinirParametres(p);
    if (auto e = client.Connecter()) {
        Bilan = e->GetMessage();
        AfficherMessage(true, Bilan, "", gmSimple, mbOK);
        return false;
    }
    DaterCourriers();
    const size_t n = courriers_.size();
    size_t f = 0;
    std::set<std::string> echoues;
    std::string detail = TexteCle("TvlEnvoiCourriersDetail");
    for (auto& c : courriers_) {
        std::unique_ptr<TErreur> e;
        // An invalid address keeps the message from reaching the server; the error names the first
        // one refused.
        if (!c->PreparerEnvoi(client)) e = std::make_unique<TErreur>(TexteCle("TvlSmtpAdresseInvalide", {c->AdressesRefusees[0]}));
        else e = client.EnvoyerCourrier();
        if (!e) continue;
        ++f;
        // All recipients of a failed message count as failed, even one who received another
        // message of the batch.
        echoues.insert(client.Destinataires.begin(), client.Destinataires.end());
        detail += "\r\n" + e->GetMessage();
    }
    // With n = 5 and f = 2, se is "3": the summary has one line for 3 of 5 sent and one for 2 of 5
    // failed. Separate keys serve the singular forms.
    const std::string sn = std::to_string(n), sf = std::to_string(f), se = std::to_string(n - f);
    if (f == 0) Bilan = n == 1 ? TexteCle("TvlEnvoiCourriersUnEnvoye") : TexteCle("TvlEnvoiCourriersTousEnvoyes", {sn});
    else if (f == n) Bilan = n == 1 ? TexteCle("TvlEnvoiCourriersUnEchoue") : TexteCle("TvlEnvoiCourriersAucunEnvoye", {sn});
    else
        Bilan = (n - f == 1 ? TexteCle("TvlEnvoiCourriersUnSurEnvoye", {sn}) : TexteCle("TvlEnvoiCourriersPlusieursSurEnvoyes", {se, sn})) +
                "\r\n" +
                (f == 1 ? TexteCle("TvlEnvoiCourriersUnSurEchoue", {sn}) : TexteCle("TvlEnvoiCourriersPlusieursSurEchoues", {sf, sn}));
    DestinatairesEchoues.assign(echoues.begin(), echoues.end());
    if (f > 0) {
        if (echoues.size() == 1) {
            Bilan += "\r\n" + TexteCle("TvlEnvoiCourriersDestinataire", {*echoues.begin()});
        } else {
            Bilan += "\r\n" + TexteCle("TvlEnvoiCourriersDestinataires");
            for (const std::string& d : echoues) Bilan += "\r\n\t" + d;
        }
        Bilan += "\r\n" + detail;
    }
    // Disconnects before the summary box, so the connection is not held while the user reads. An
    // error here is shown afterwards and does not change the result.
    auto d = client.Deconnecter();
    AfficherMessage(true, Bilan, "", f > 0 ? gmSimple : gmInformation, mbOK);
    if (d) AfficherMessage(true, d->GetMessage(), "", gmSimple, mbOK);
    return f == 0;
}

} // namespace tvl
