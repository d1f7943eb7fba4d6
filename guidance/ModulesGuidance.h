#pragma once
#include "platform/Modules.h"

namespace tvl {
// The guidance screens' modules, in initialisation order.
ListeModules ModulesGuidance();
} // namespace tvl
