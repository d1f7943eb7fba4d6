#pragma once
#include "platform/Modules.h"

namespace tvl {
// The letter categories, the mail and the sending of a base to support, in initialisation order.
ListeModules ModulesCommunication();
} // namespace tvl
