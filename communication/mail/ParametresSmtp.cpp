#include "communication/mail/ParametresSmtp.h"

#include "communication/CourrierHtml.h"

namespace tvl {

// Stands over the older settings until the parameters are stored in full.
const TypeParametresSmtp& ParametresSmtpParDefaut() {
    static const TypeParametresSmtp d;
    return d;
}

void LireParametresSmtp(TypeParametresSmtp& p) {
    const ReglagesCourrier r = LireReglagesCourrier();
    p = ParametresSmtpParDefaut();
    p.NomServeur = r.ServeurSmtp;
    p.PortIpServeur = static_cast<uint16_t>(r.PortSmtp);
    p.Securite = r.StartTls ? SecuriteSmtp::StartTls : SecuriteSmtp::Aucune;
    p.AdresseExpediteur = r.Expediteur;
    p.AdresseAssistance = r.AdresseAssistance;
}

void EcrireParametresSmtp(const TypeParametresSmtp& p) {
    EcrireReglagesCourrier({p.NomServeur, p.PortIpServeur, p.Securite != SecuriteSmtp::Aucune,
                            p.AdresseExpediteur, p.AdresseAssistance});
}

bool ParametresSmtpIncomplets(const TypeParametresSmtp& p) {
    return p.NomServeur.empty() || p.PortIpServeur == 0 || p.AdresseExpediteur.empty();
}

void ChargerParametresSmtp(TypeParametresSmtp& p) { LireParametresSmtp(p); }

} // namespace tvl
