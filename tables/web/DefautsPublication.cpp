#include "tables/web/DefautsPublication.h"

namespace tvl {

void OptionsPublicationDeclarerDefauts() {}

} // namespace tvl
