#pragma once
#include "platform/Modules.h"

namespace tvl {
// The selection dialogs' modules, in initialisation order.
ListeModules ModulesDialogs();
} // namespace tvl
