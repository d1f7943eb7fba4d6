/*
 * Defines the single shared set of results hooks, starting with its defaults.
 */
#include "controls/ResultatsPourEcrans.h"

namespace tvl {

ResultatsPourEcrans ResultatsEcrans;

} // namespace tvl
