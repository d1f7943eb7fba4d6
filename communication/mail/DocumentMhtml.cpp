/*
 * Creates the HTML section in the constructor, because DefinirHtml fills section 0 and relies on
 * it being there.
 */
#include "communication/mail/DocumentMhtml.h"

namespace tvl {

TDocumentMhtml::TDocumentMhtml(const std::string& frontiere) : TObjetMimeMultipart("multipart/related", frontiere, "", "text/html") {
    AjouterSection("text/html; charset=\"utf-8\"", "quoted-printable");
}

void TDocumentMhtml::DefinirHtml(const std::string& texte) { Section(0)->Corps = texte; }

} // namespace tvl
