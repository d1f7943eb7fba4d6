#pragma once
#include "platform/Modules.h"

namespace tvl {
// The imports and exports of other files (so far the appraisal bank's), in initialisation order.
ListeModules ModulesImports();
} // namespace tvl
