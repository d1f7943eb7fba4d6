/*
 * Runs an SMTP session for the mail screens: settings are loaded first, then the connection is
 * opened, messages are sent one after another and the connection is closed. Steps return null on
 * success, or an error whose text joins a translated sentence with what the server last said.
 * CourrierEnvoye links one message to the next: once a send has been tried, the session must be
 * reset before another.
 */
#include "communication/mail/ClientSmtp.h"

#include <algorithm>

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

std::unique_ptr<TErreur> Erreur(const std::string& texte) { return std::make_unique<TErreur>(texte); }

std::string Explication(net::SmtpFailure f) {
    switch (f) {
    case net::SmtpFailure::NoServer: return TexteCle("TvlSmtpAucunServeur");
    case net::SmtpFailure::PlainToRemote: return TexteCle("TvlSmtpClairVersDistant");
    case net::SmtpFailure::LoginWithoutTls: return TexteCle("TvlSmtpIdentifiantSansChiffrement");
    case net::SmtpFailure::BadAddress: return TexteCle("TvlSmtpAdresseRefusee");
    case net::SmtpFailure::CaFileUnreadable: return TexteCle("TvlSmtpAutoritesIllisibles");
    case net::SmtpFailure::NoAnswer: return TexteCle("TvlSmtpPasDeReponse");
    case net::SmtpFailure::Timeout: return "426 Timeout";
    case net::SmtpFailure::TlsRefused: return TexteCle("TvlSmtpChiffrementNonOffert");
    case net::SmtpFailure::TlsFailed: return TexteCle("TvlSmtpChiffrementEchoue");
    case net::SmtpFailure::LoginRefused: return TexteCle("TvlSmtpIdentificationRefusee");
    // Refused, Other and None end up here; MessageServeur asks for this general sentence when the
    // server left no reply to show.
    default: return TexteCle("TvlSmtpEchangeEchoue");
    }
}

// Quotes, backslashes and control characters would end the quoted name early.
std::string NomPropre(const std::string& nom) {
    std::string r;
    for (unsigned char c : nom)
        if (c >= ' ' && c != '"' && c != '\\') r += char(c);
    return r;
}

} // namespace

// Fills the %s, %d and %0:s marks of a translated text. Values go in by order of appearance, and
// the digit before the colon is passed over: "%0:s, %d" with "a" and "3" gives "a, 3". A mark with
// no value left stays as written, and inserted values are not searched for marks.
std::string TexteCle(const std::string& cle, const std::vector<std::string>& valeurs) {
    std::string t = TraduireCle(cle), r;
    size_t k = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '%' && k < valeurs.size()) {
            size_t j = i + 1;
            if (j + 1 < t.size() && t[j] >= '0' && t[j] <= '9' && t[j + 1] == ':') j += 2;
            if (j < t.size() && (t[j] == 's' || t[j] == 'd')) {
                r += valeurs[k++];
                i = j;
                continue;
            }
        }
        r += t[i];
    }
    return r;
}

void TClientSmtp::DefinirParametres(const TypeParametresSmtp& p) {
    serveur_ = p.NomServeur;
    adresse_ = p.AdresseExpediteur;
    reponse_ = p.AdresseReponse;
    // This quoted form serves the messages shown to the user; the exchange with the server uses
    // the bare address in adresse_.
    expediteur_ = "\"" + NomPropre(p.NomExpediteur) + "\" <" + p.AdresseExpediteur + ">";
    net::SmtpServer s;
    s.host = p.NomServeur;
    s.port = p.PortIpServeur;
    // A value other than the two tested falls to STARTTLS, so an unexpected setting does not turn
    // encryption off.
    s.security = p.Securite == SecuriteSmtp::TlsImplicite ? net::SmtpSecurity::ImplicitTls
                 : p.Securite == SecuriteSmtp::Aucune     ? net::SmtpSecurity::None
                                                          : net::SmtpSecurity::StartTls;
    if (p.AvecAuthentification && !p.Identifiant.empty()) {
        s.user = win::Cp1252ToUtf8(p.Identifiant);
        s.password = win::Cp1252ToUtf8(p.MotDePasse);
    }
    s.extraCaFile = p.FichierAutorites.empty() ? std::string() : win::NativePath(p.FichierAutorites);
    connexion_.SetServer(s);
    CourrierEnvoye = false;
}

bool TClientSmtp::EstAdresseInterne(const std::string& adresse) {
    const std::string d = kDomaineInterne;
    return !d.empty() && adresse.find("@" + d + ".") != std::string::npos;
}

// Reads the connection's last failure and reply, so it must be called before another exchange
// replaces them.
std::string TClientSmtp::MessageServeur() const {
    const net::SmtpFailure f = connexion_.LastFailure();
    std::string dernier = connexion_.LastReply();
    // What kept the step from going on, when the reply alone does not say it.
    if (dernier.empty() || (f != net::SmtpFailure::Refused && f != net::SmtpFailure::Other && f != net::SmtpFailure::None &&
                            f != net::SmtpFailure::Timeout))
        dernier += (dernier.empty() ? "" : "\r\n") + Explication(f);
    return "\r\n" + TexteCle("TvlSmtpMessageServeur") + "\r\n" + dernier;
}

std::unique_ptr<TErreur> TClientSmtp::Connecter() {
    // An open session is kept as it is, with CourrierEnvoye untouched, so a reset still owed from
    // an earlier message is not forgotten.
    if (connexion_.IsOpen()) return nullptr;
    if (!connexion_.Open()) return Erreur(TexteCle("TvlSmtpConnexionImpossible", {serveur_}) + MessageServeur());
    CourrierEnvoye = false;
    return nullptr;
}

std::unique_ptr<TErreur> TClientSmtp::VerifierExpediteur() {
    if (connexion_.CheckSender(adresse_)) return nullptr;
    return Erreur(TexteCle("TvlSmtpExpediteurRejete", {expediteur_}) + MessageServeur());
}

std::unique_ptr<TErreur> TClientSmtp::Reinitialiser() {
    const bool ok = connexion_.Reset();
    // A failed reset leaves the flag raised, and the next send tries it again before giving its
    // message.
    CourrierEnvoye = !ok;
    if (ok) return nullptr;
    return Erreur(TexteCle("TvlSmtpReinitialisationRejetee", {serveur_}) + MessageServeur());
}

std::unique_ptr<TErreur> TClientSmtp::EnvoyerCourrier() {
    if (EstAdresseInterne(adresse_)) {
        // Goes from the last recipient to the first because a refused one is erased on the spot,
        // which shifts those after it. The removal is made in Destinataires itself and so outlasts
        // this call.
        for (size_t i = Destinataires.size(); i-- > 0;) {
            if (EstAdresseInterne(Destinataires[i])) continue;
            const std::string texte = TexteCle("TvlSmtpConfirmationInterne", {Destinataires[i]}) + " " + kDomaineInterne + ")";
            if (AfficherMessage(true, texte, TexteCle("TvlSmtpConfirmationInterneTitre"), gmAlerte, mbOK | mbAnnuler) !=
                vcl::mrOk)
                Destinataires.erase(Destinataires.begin() + long(i));
        }
    }
    // Tested after the questions, since refusing the outside recipients one by one can empty the
    // list.
    if (Destinataires.empty()) return Erreur(TexteCle("TvlSmtpSansDestinataire"));
    if (CourrierEnvoye)
        if (auto e = Reinitialiser()) return e;
    const bool ok = connexion_.Send(adresse_, Destinataires, TexteMessage);
    // Raised whether the send worked or not, because a message broken off halfway also has to be
    // cleared from the session.
    CourrierEnvoye = true;
    if (ok) return nullptr;
    std::string texte;
    if (Destinataires.size() == 1) {
        texte = TexteCle("TvlSmtpNonDelivreA", {Destinataires[0]});
    } else {
        texte = TexteCle("TvlSmtpNonDelivreAPlusieurs");
        for (const std::string& d : Destinataires) texte += "\r\n\t" + d;
    }
    return Erreur(texte + MessageServeur());
}

std::unique_ptr<TErreur> TClientSmtp::Deconnecter() {
    // libcurl says QUIT as it closes and keeps no reply of it: nothing to report.
    connexion_.Close();
    return nullptr;
}

std::unique_ptr<TErreur> TClientSmtp::Tester() {
    if (auto e = Connecter()) return e;
    // The error text is built before the connection closes, so it carries the reply to the sender
    // check. Closing happens in both cases, and the check's error goes first.
    auto e = VerifierExpediteur();
    auto d = Deconnecter();
    return e ? std::move(e) : std::move(d);
}

} // namespace tvl
