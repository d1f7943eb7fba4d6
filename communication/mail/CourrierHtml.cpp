/*
 * Composes one HTML message from the public fields of TCourrierHtml and hands it to an SMTP client
 * kept from one Envoyer to the next. Connecter loads the parameters, takes the sender from them
 * and creates the client; Envoyer calls it by itself when there is no client. Envoyer then checks
 * the addresses, builds the headers, writes the body as a single HTML part or as a multipart with
 * attachments, and sends the result. The free functions supply the addresses, file name
 * parameters, identifiers and date that go into the headers.
 */
#include "communication/mail/CourrierHtml.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "communication/mail/ClientSmtp.h"
#include "communication/mail/ObjetMime.h"
#include "communication/mail/ParametresSmtp.h"
#include "controls/VclDialogue.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// Counted in bytes by substr; a shorter subject goes out whole.
constexpr size_t kSujetMax = 100;

// Keeps what follows the last slash: "/docs/plan.pdf" gives "plan.pdf", so the attachment's name
// carries no local folder.
std::string NomFichier(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// "Name" <address>, or <address> alone; the name loses what would close its quotes.
std::string Adresse(const std::string& nom, const std::string& adresse) {
    std::string propre;
    for (unsigned char c : nom)
        if (c >= ' ' && c != '"' && c != '\\') propre += char(c);
    // A name made only of removed characters counts as empty and gives the bare <address>.
    return (propre.empty() ? std::string() : "\"" + propre + "\" ") + "<" + adresse + ">";
}

// A file name as a MIME parameter: quoted when plain ASCII, else in the extended UTF-8 form.
std::string ParametreNom(const std::string& parametre, const std::string& nom1252) {
    // The quoted form drops quotes and backslashes. A single control or non-ASCII byte switches
    // the whole name to the extended form, which starts again from nom1252 and keeps them,
    // percent-encoded.
    std::string ascii;
    bool simple = true;
    for (unsigned char c : nom1252) {
        if (c < ' ' || c >= 0x7F) simple = false;
        else if (c != '"' && c != '\\') ascii += char(c);
    }
    if (simple) return parametre + "=\"" + ascii + "\"";
    // With "filename" and "été.pdf", each é is C3 A9 in UTF-8 and the result is
    // filename*=utf-8''%C3%A9t%C3%A9.pdf.
    std::string r = parametre + "*=utf-8''";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : win::Cp1252ToUtf8(nom1252)) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '-' || c == '_')
            r += char(c);
        else
            r += std::string{'%', hex[c >> 4], hex[c & 15]};
    }
    return r;
}

// Unique to this message: the time, a counter and the process; only characters a boundary may hold.
std::string Unique() {
    // The counter separates two calls made within the same microsecond, and the process number
    // separates two programs running at once on the computer.
    static std::atomic<uint32_t> numero{0};
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(maintenant).count()) + "." +
           std::to_string(++numero) + "." + std::to_string(::getpid());
}

std::string Identifiant() { return Unique() + "@" + NomHoteLocal(); }

} // namespace

std::string NomHoteLocal() {
    // One byte less than the buffer is offered, so a zero remains at the end even if a long name
    // is cut, and the loop below stops there. Other characters are dropped: "poste_1" becomes
    // "poste1".
    char nom[256] = {};
    std::string r;
    if (::gethostname(nom, sizeof nom - 1) == 0)
        for (const char* p = nom; *p; ++p)
            if ((*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || *p == '.' || *p == '-')
                r += *p;
    // a name that cannot be read stops no message
    return r.empty() ? "localhost" : r;
}

std::string DateCourrierRfc822() {
    // Mail headers need English names whatever the program's locale, hence fixed tables rather
    // than strftime.
    static const char* jours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = std::time(nullptr);
    std::tm l{};
    localtime_r(&t, &l);
    // Minutes east of UTC. For -12600 seconds this is -210: the sign is written apart, then 210 /
    // 60 = 3 and 210 % 60 = 30 give "-0330".
    const long decalage = l.tm_gmtoff / 60;
    char texte[64];
    std::snprintf(texte, sizeof texte, "%s, %d %s %04d %02d:%02d:%02d %c%02ld%02ld", jours[l.tm_wday], l.tm_mday, mois[l.tm_mon],
                  l.tm_year + 1900, l.tm_hour, l.tm_min, l.tm_sec, decalage < 0 ? '-' : '+', std::labs(decalage) / 60,
                  std::labs(decalage) % 60);
    return texte;
}

// Defined here, where TClientSmtp is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TCourrierHtml::TCourrierHtml() = default;
TCourrierHtml::~TCourrierHtml() = default;

bool TCourrierHtml::Connecter() {
    TypeParametresSmtp p;
    ChargerParametresSmtp(p);
    // ChargerParametresSmtp may already have shown the settings dialog, so parameters still
    // incomplete here leave nothing to connect with.
    if (ParametresSmtpIncomplets(p)) {
        Erreur = TexteCle("TvlSmtpAucunServeur");
        client_.reset();
        return false;
    }
    // Replaces whatever the caller had put in the two sender fields, which the From and Sender
    // headers use.
    AdresseExpediteur = p.AdresseExpediteur;
    NomExpediteur = p.NomExpediteur;
    client_ = std::make_unique<TClientSmtp>();
    client_->DefinirParametres(p);
    if (auto e = client_->Connecter()) {
        Erreur = e->GetMessage();
        // No client is kept after a failure, so the next Envoyer tries to connect again.
        client_.reset();
        return false;
    }
    return true;
}

bool TCourrierHtml::Envoyer() {
    const auto domaine = [](const std::string& a) {
        // The text after the first @, without spaces at either end; an address with no @ has an
        // empty domain.
        const auto at = a.find('@');
        std::string d = at == std::string::npos ? std::string() : a.substr(at + 1);
        while (!d.empty() && d.back() == ' ') d.pop_back();
        while (!d.empty() && d.front() == ' ') d.erase(0, 1);
        return d;
    };
    const std::string interne = kDomaineInterne;
    // rfind limited to position 0 is a prefix test: the question is asked when the sender's domain
    // starts with interne and a dot and the recipient's does not.
    if (!interne.empty() && domaine(AdresseExpediteur).rfind(interne + ".", 0) == 0 &&
        domaine(AdresseDestinataire).rfind(interne + ".", 0) != 0) {
        const std::string texte = TexteCle("TvlCourrierConfirmationClient") + " " + NomDestinataire + " \"" + AdresseDestinataire + "\".";
        if (AfficherMessage(true, texte, TexteCle("TvlCourrierConfirmationClientTitre"), gmAlerte, mbOK | mbAnnuler) != vcl::mrOk) {
            Erreur = TexteCle("TvlCourrierEnvoiAnnule");
            return false;
        }
    }
    // Cleared before Connecter, which writes its own reason here when it fails.
    Erreur.clear();
    if (!client_ && !Connecter()) return false;
    // The pointer comparison singles out the main recipient, which is checked even when empty; the
    // two copies are optional and checked only when filled.
    for (const std::string* a : {&AdresseDestinataire, &AdresseCopie, &AdresseCopieCachee})
        if ((a == &AdresseDestinataire || !a->empty()) && !net::PlainAddress(*a)) {
            Erreur = TexteCle("TvlSmtpAdresseInvalide", {*a});
            return false;
        }
    const std::string de = Adresse(NomExpediteur, AdresseExpediteur);
    std::vector<std::string> entetes = {"From: " + de, "Sender: " + de};
    if (!client_->AdresseReponse().empty() && net::PlainAddress(client_->AdresseReponse()))
        entetes.push_back("Reply-To: <" + client_->AdresseReponse() + ">");
    entetes.push_back("To: " + Adresse(NomDestinataire, AdresseDestinataire));
    // The blind copy gets no header: it only joins the client's Destinataires further down.
    if (!AdresseCopie.empty()) entetes.push_back("Cc: " + Adresse(NomCopie, AdresseCopie));
    entetes.push_back("Subject: " + Sujet.substr(0, kSujetMax));
    entetes.push_back("Date: " + DateCourrierRfc822());
    entetes.push_back("Message-ID: <" + Identifiant() + ">");

    std::string html = "<html><body>\r\n";
    for (const std::string& l : Lignes) html += l + "\r\n";
    html += "</body></html>\r\n";
    std::string texte;
    if (PiecesJointes.empty()) {
        TSectionMime s("text/html; charset=\"utf-8\"", "quoted-printable");
        s.Corps = html;
        s.Ecrire(&entetes, true, texte);
    } else {
        TObjetMimeMultipart m("multipart/mixed", "Partie." + Unique(), "", "");
        m.AjouterSection("text/html; charset=\"utf-8\"", "quoted-printable")->Corps = html;
        // The set gives each path once, in sorted order. One file that cannot be opened gives up
        // the whole message before anything is sent.
        for (const std::string& chemin : PiecesJointes) {
            std::ifstream f(win::NativePath(chemin), std::ios::binary);
            if (!f) {
                Erreur = TexteCle("TvlCourrierPieceJointeIllisible", {chemin});
                return false;
            }
            const std::string nom = NomFichier(chemin);
            const bool zip = nom.size() > 4 && (nom.substr(nom.size() - 4) == ".zip" || nom.substr(nom.size() - 4) == ".ZIP");
            TSectionMime* s =
                m.AjouterSection(std::string(zip ? "application/zip" : "application/octet-stream") + "; " + ParametreNom("name", nom), "base64");
            s->Entetes.push_back("Content-Disposition: attachment; " + ParametreNom("filename", nom));
            s->Binaire = true;
            // Reading through the stream buffer skips nothing, blanks and line ends included; the
            // whole file is held in memory.
            s->Corps.assign(std::istreambuf_iterator<char>(f), {});
        }
        m.Ecrire(&entetes, true, texte);
    }
    // The recipients are given apart from the headers, which is how the blind copy is reached. A
    // copy equal to the main recipient is left out, so that address is not repeated.
    client_->Destinataires = {AdresseDestinataire};
    for (const std::string* a : {&AdresseCopie, &AdresseCopieCachee})
        if (!a->empty() && *a != AdresseDestinataire) client_->Destinataires.push_back(*a);
    client_->TexteMessage = std::move(texte);
    // The client stays after a failed sending, so the next Envoyer goes on with the same one.
    if (auto e = client_->EnvoyerCourrier()) {
        Erreur = e->GetMessage();
        return false;
    }
    return true;
}

void TCourrierHtml::Deconnecter() {
    // An error on disconnecting is dropped. Without a client nothing happens, and a later Envoyer
    // connects again.
    if (client_) client_->Deconnecter();
    client_.reset();
}

} // namespace tvl
