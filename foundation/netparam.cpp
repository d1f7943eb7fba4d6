#include "foundation/netparam.h"

namespace tvl {
void ProcedureVide() {}
} // namespace tvl
