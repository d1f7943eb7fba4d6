#include "communication/CourrierHtml.h"

#include <QString>

#include "platform/net/SmtpMail.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/SettingsStore.h"

namespace tvl {

namespace {

constexpr const char* kCle = "Courrier";

std::string Utf8(const std::string& s1252) { return win::ToQString(s1252).toUtf8().toStdString(); }

std::string NomFichier(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

} // namespace

ReglagesCourrier LireReglagesCourrier() {
    ReglagesCourrier r;
    win::SettingsStore s;
    if (!s.OpenKey(kCle, false)) return r;
    r.ServeurSmtp = s.ReadString("ServeurSmtp");
    r.PortSmtp = s.ReadInteger("PortSmtp", 25);
    r.StartTls = s.ReadBool("StartTls", false);
    r.Expediteur = s.ReadString("Expediteur");
    r.AdresseAssistance = s.ReadString("AdresseAssistance");
    return r;
}

void EcrireReglagesCourrier(const ReglagesCourrier& r) {
    win::SettingsStore s;
    s.OpenKey(kCle, true);
    s.WriteString("ServeurSmtp", r.ServeurSmtp);
    s.WriteInteger("PortSmtp", r.PortSmtp);
    s.WriteBool("StartTls", r.StartTls);
    s.WriteString("Expediteur", r.Expediteur);
    s.WriteString("AdresseAssistance", r.AdresseAssistance);
    s.Flush();
}

bool TCourrierHtml::Connecter() {
    reglages_ = LireReglagesCourrier();
    connecte_ = !reglages_.ServeurSmtp.empty() && !reglages_.Expediteur.empty();
    erreur_ = connecte_ ? std::string() : "no SMTP settings";
    return connecte_;
}

bool TCourrierHtml::Envoyer() {
    if (!connecte_) return false;
    net::SmtpServer serveur;
    serveur.host = reglages_.ServeurSmtp;
    serveur.port = reglages_.PortSmtp;
    serveur.startTls = reglages_.StartTls;
    net::SmtpMessage m;
    m.from = Utf8(reglages_.Expediteur);
    m.to = Utf8(Destinataire);
    m.subject = Utf8(Sujet);
    std::string corps = "<html><body>\r\n";
    for (const std::string& l : Lignes) corps += Utf8(l) + "\r\n";
    m.html = corps + "</body></html>\r\n";
    if (!PieceJointe.empty()) {
        m.attachmentPath = win::NativePath(PieceJointe);
        m.attachmentName = Utf8(NomFichier(PieceJointe));
    }
    const net::SmtpResult r = net::SendSmtp(serveur, m);
    erreur_ = r.error;
    return r.sent;
}

void TCourrierHtml::Deconnecter() { connecte_ = false; }

std::string EchapperHtml(const std::string& texte) {
    std::string r;
    for (char c : texte) {
        switch (c) {
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '&': r += "&amp;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

} // namespace tvl
