#include "controls/OrientationPourEcrans.h"

namespace tvl {

OrientationPourEcrans OrientationEcrans;

} // namespace tvl
