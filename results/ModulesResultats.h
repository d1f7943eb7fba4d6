#pragma once
#include "platform/Modules.h"

namespace tvl {
// The results screens and computations, in initialisation order.
ListeModules ModulesResultats();
} // namespace tvl
