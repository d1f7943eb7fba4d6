/*
 * Defines the one shared port object, whose default reports no printout.
 */
#include "controls/EditionsPourEcrans.h"

namespace tvl {

EditionsPourEcrans EditionsEcrans;

} // namespace tvl
