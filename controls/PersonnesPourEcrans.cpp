#include "controls/PersonnesPourEcrans.h"

namespace tvl {

PersonnesPourEcrans PersonnesEcrans;

} // namespace tvl
