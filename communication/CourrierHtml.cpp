#include "communication/CourrierHtml.h"

#include "platform/windows/SettingsStore.h"

namespace tvl {

namespace {

constexpr const char* kCle = "Courrier";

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
