#pragma once
// The modules of the application shell, in initialisation order.
#include "platform/Modules.h"

namespace tvl {

ListeModules ModulesApp();

} // namespace tvl
