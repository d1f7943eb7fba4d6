#include "print/WebPourImpression.h"

namespace tvl {

WebPourImpression WebImpression;

} // namespace tvl
