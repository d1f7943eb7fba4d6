#pragma once
// The MIME document of a web page: multipart/related whose first section is the HTML text, in
// UTF-8 quoted-printable.
#include "communication/mail/ObjetMime.h"

namespace tvl {

class TDocumentMhtml : public TObjetMimeMultipart {
public:
    explicit TDocumentMhtml(const std::string& frontiere);
    void DefinirHtml(const std::string& texte);
};

} // namespace tvl
