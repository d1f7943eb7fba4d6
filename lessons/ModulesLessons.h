#pragma once
#include "platform/Modules.h"

namespace tvl {
// The lessons' widgets' modules, in initialisation order.
ListeModules ModulesLessons();
} // namespace tvl
