#pragma once
#include "platform/Modules.h"

namespace tvl {
// The school-life screens' modules, in initialisation order.
ListeModules ModulesSchoollife();
} // namespace tvl
