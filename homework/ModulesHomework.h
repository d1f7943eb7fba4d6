#pragma once
#include "platform/Modules.h"

namespace tvl {
// The homework notebook's screens' modules, in initialisation order.
ListeModules ModulesHomework();
} // namespace tvl
