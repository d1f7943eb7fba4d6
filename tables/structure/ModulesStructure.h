#pragma once
#include "platform/Modules.h"

namespace tvl {
// The year's frame: holidays, streams, classes, periods.
ListeModules ModulesStructure();
} // namespace tvl
