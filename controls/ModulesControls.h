#pragma once
#include "platform/Modules.h"

namespace tvl {
// The visual components' modules, in initialisation order.
ListeModules ModulesControls();
} // namespace tvl
