#pragma once
#include "platform/Modules.h"

namespace tvl {
// The web publication's units, in initialisation order.
ListeModules ModulesPublication();
} // namespace tvl
