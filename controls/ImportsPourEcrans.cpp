#include "controls/ImportsPourEcrans.h"

namespace tvl {

ImportsPourEcrans ImportsEcrans;

} // namespace tvl
