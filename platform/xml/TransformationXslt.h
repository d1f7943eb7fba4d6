#pragma once
// XSLT 1.0 over libxslt: a stylesheet applied to a document, both given as text. Neither may read or
// write a file nor reach the network (the document() function and external entities included).
#include <string>

namespace tvl {

// The result as the stylesheet's output method writes it; false (and the reason in erreur) when the
// stylesheet or the document does not parse or the transformation fails.
bool TransformerXslt(const std::string& feuille, const std::string& document, std::string& resultat,
                     std::string* erreur = nullptr);

} // namespace tvl
