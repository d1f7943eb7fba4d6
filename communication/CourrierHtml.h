#pragma once
// The escaping of a text put into an HTML line. The sender itself is communication/mail/CourrierHtml.h.
#include <string>

namespace tvl {

// The text with < > & " escaped, for a line of an HTML body.
std::string EchapperHtml(const std::string& texte);

} // namespace tvl
