#include "web/ListeAlimentsInternet.h"

#include "platform/vcl/Forms.h"

namespace tvl {

int SelectionnerAliments(uint32_t, uint8_t) { return vcl::mrCancel; }
void TexteAlimentsSelectionnes(std::string& texte) { texte.clear(); }
void AppliquerSelectionAliments(uint32_t) {}
void FinaliserListeAlimentsInternet() {}

} // namespace tvl
