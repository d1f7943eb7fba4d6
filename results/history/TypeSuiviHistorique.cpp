#include "results/history/TypeSuiviHistorique.h"

namespace tvl {

uint8_t TypeSuiviHistorique = kSuiviEleve;

} // namespace tvl

namespace tvl {

// Until the dialog is there the button has nothing to show.
void OuvrirParametresHistorique() {}

} // namespace tvl
