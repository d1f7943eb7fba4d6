#pragma once
#include "platform/Modules.h"

namespace tvl {
// The marks' modules, in initialisation order.
ListeModules ModulesMarks();
} // namespace tvl
