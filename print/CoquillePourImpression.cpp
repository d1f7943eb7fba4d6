/*
 * Holds the one CoquilleImpression object, whose hooks start at their defaults.
 */
#include "print/CoquillePourImpression.h"

namespace tvl {

CoquillePourImpression CoquilleImpression;

} // namespace tvl
