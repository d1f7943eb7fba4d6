/*
 * Holds the follow-up kind its users share, a pupil at start.
 */
#include "results/history/TypeSuiviHistorique.h"

namespace tvl {

uint8_t TypeSuiviHistorique = kSuiviEleve;

} // namespace tvl
