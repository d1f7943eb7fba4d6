#include "communication/mail/ParametresSmtp.h"

#include "platform/net/SmtpMail.h"
#include "platform/secrets/SecretStore.h"
#include "platform/windows/SettingsStore.h"

namespace tvl {

namespace {

// The key the report cards' mail already wrote: a computer set up before keeps its server.
constexpr const char* kCleParametresSmtp = "Courrier";

// A password is known by the settings file it belongs to, so that a test's settings or another
// user's never reach it.
std::string NomSecretSmtp(const win::SettingsStore& s, const char* valeur) {
    return s.Path() + "|" + kCleParametresSmtp + "/" + valeur;
}

uint16_t PortLu(const win::SettingsStore& s, const char* nom, uint16_t defaut) {
    const int32_t v = s.ReadInteger(nom, defaut);
    // out of range is no port: the parameters then count as incomplete and are asked again
    return v >= 0 && v <= 65535 ? static_cast<uint16_t>(v) : 0;
}

void EcrireSecretSmtp(const win::SettingsStore& s, const char* nom, bool utilise, const std::string& motDePasse) {
    if (utilise && !motDePasse.empty())
        secrets::Write(NomSecretSmtp(s, nom), motDePasse);
    else
        secrets::Erase(NomSecretSmtp(s, nom));
}

} // namespace

const TypeParametresSmtp& ParametresSmtpParDefaut() {
    static const TypeParametresSmtp d;
    return d;
}

// The transport's own test: what the dialog lets through in clear is what the transport accepts.
bool EstServeurBoucleLocale(const std::string& nom) { return net::LoopbackHost(nom); }

void LireParametresSmtp(TypeParametresSmtp& p) {
    p = ParametresSmtpParDefaut();
    win::SettingsStore s;
    if (!s.OpenKey(kCleParametresSmtp, false)) return;
    p.NomServeur = s.ReadString("ServeurSmtp");
    p.PortIpServeur = PortLu(s, "PortSmtp", ParametresSmtpParDefaut().PortIpServeur);
    p.NomExpediteur = s.ReadString("NomExpediteur");
    p.AdresseExpediteur = s.ReadString("Expediteur");
    p.AdresseReponse = s.ReadString("AdresseReponse");
    p.AdresseAssistance = s.ReadString("AdresseAssistance");
    if (s.ValueExists("Securite")) {
        const int32_t v = s.ReadInteger("Securite", 0);
        p.Securite = v >= 0 && v <= 2 ? static_cast<SecuriteSmtp>(v) : SecuriteSmtp::StartTls;
    } else {
        // written before the mode had its value: clear stays clear only towards this computer
        p.Securite = s.ReadBool("StartTls", false) || !EstServeurBoucleLocale(p.NomServeur) ? SecuriteSmtp::StartTls
                                                                                            : SecuriteSmtp::Aucune;
    }
    p.FichierAutorites = s.ReadString("FichierAutorites");
    p.AvecAuthentification = s.ReadBool("AvecAuthentification", false);
    p.Identifiant = s.ReadString("Identifiant");
    p.UtiliserProxy = s.ReadBool("UtiliserProxy", false);
    p.NomProxy = s.ReadString("NomProxy");
    p.PortIpProxy = PortLu(s, "PortIpProxy", ParametresSmtpParDefaut().PortIpProxy);
    p.AvecAuthentificationProxy = s.ReadBool("AvecAuthentificationProxy", false);
    p.IdentifiantProxy = s.ReadString("IdentifiantProxy");
    // the store is asked only for a login in use: no prompt of the system for a password unused
    if (p.AvecAuthentification) p.MotDePasse = secrets::Read(NomSecretSmtp(s, "MotDePasse")).value_or("");
    if (p.UtiliserProxy && p.AvecAuthentificationProxy)
        p.MotDePasseProxy = secrets::Read(NomSecretSmtp(s, "MotDePasseProxy")).value_or("");
}

bool EcrireParametresSmtp(const TypeParametresSmtp& p) {
    win::SettingsStore s;
    s.OpenKey(kCleParametresSmtp, true);
    s.WriteString("ServeurSmtp", p.NomServeur);
    s.WriteInteger("PortSmtp", p.PortIpServeur);
    // read by what came before the mode had its value
    s.WriteBool("StartTls", p.Securite != SecuriteSmtp::Aucune);
    s.WriteInteger("Securite", static_cast<int32_t>(p.Securite));
    s.WriteString("FichierAutorites", p.FichierAutorites);
    s.WriteString("NomExpediteur", p.NomExpediteur);
    s.WriteString("Expediteur", p.AdresseExpediteur);
    s.WriteString("AdresseReponse", p.AdresseReponse);
    s.WriteString("AdresseAssistance", p.AdresseAssistance);
    s.WriteBool("UtiliserProxy", p.UtiliserProxy);
    s.WriteString("NomProxy", p.NomProxy);
    s.WriteInteger("PortIpProxy", p.PortIpProxy);
    s.WriteBool("AvecAuthentification", p.AvecAuthentification);
    s.WriteString("Identifiant", p.Identifiant);
    s.WriteBool("AvecAuthentificationProxy", p.AvecAuthentificationProxy);
    s.WriteString("IdentifiantProxy", p.IdentifiantProxy);
    EcrireSecretSmtp(s, "MotDePasse", p.AvecAuthentification, p.MotDePasse);
    EcrireSecretSmtp(s, "MotDePasseProxy", p.UtiliserProxy && p.AvecAuthentificationProxy, p.MotDePasseProxy);
    return s.Flush();
}

bool ParametresSmtpIncomplets(const TypeParametresSmtp& p) {
    if (p.NomServeur.empty() || p.PortIpServeur == 0 || p.NomExpediteur.empty() || p.AdresseExpediteur.empty()) return true;
    if (p.UtiliserProxy && (p.NomProxy.empty() || p.PortIpProxy == 0)) return true;
    if (p.UtiliserProxy && p.AvecAuthentificationProxy && (p.IdentifiantProxy.empty() || p.MotDePasseProxy.empty())) return true;
    if (p.AvecAuthentification && (p.Identifiant.empty() || p.MotDePasse.empty())) return true;
    return p.Securite == SecuriteSmtp::Aucune && (p.AvecAuthentification || !EstServeurBoucleLocale(p.NomServeur));
}

} // namespace tvl
