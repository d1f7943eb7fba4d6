#include "controls/WebPourEcrans.h"

namespace tvl {

WebPourEcrans WebEcrans;

} // namespace tvl
