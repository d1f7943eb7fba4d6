#pragma once
#include "platform/Modules.h"

namespace tvl {
// The mail and the sending of a base to support, in initialisation order.
ListeModules ModulesCommunication();
} // namespace tvl
