/*
 * Defines the one shared set of slots, starting with the header's defaults.
 */
#include "controls/CahierTextesPourEcrans.h"

namespace tvl {

CahierTextesPourEcrans CahierTextesEcrans;

} // namespace tvl
