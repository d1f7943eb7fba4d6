#pragma once
// The older mail settings of this computer, and the escaping of a text put into an HTML line. The
// sender itself is communication/mail/CourrierHtml.h.
#include <cstdint>
#include <string>

namespace tvl {

// The older settings under the "Courrier" key of the settings store, read by the parameters until
// they keep their own record.
struct ReglagesCourrier {
    std::string ServeurSmtp;
    int32_t PortSmtp = 25;
    bool StartTls = false;
    std::string Expediteur;          // the sender's address
    std::string AdresseAssistance;   // proposed to the sending of a base to support
};
ReglagesCourrier LireReglagesCourrier();
void EcrireReglagesCourrier(const ReglagesCourrier& r);

// The text with < > & " escaped, for a line of an HTML body.
std::string EchapperHtml(const std::string& texte);

} // namespace tvl
