#pragma once
#include "platform/Modules.h"

namespace tvl {
// The foundation library's modules, in initialisation order.
ListeModules ModulesFondation();
} // namespace tvl
