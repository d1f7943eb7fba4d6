#pragma once
#include "platform/Modules.h"

namespace tvl {
// The platform layer's modules, in initialisation order.
ListeModules ModulesPlateforme();
} // namespace tvl
