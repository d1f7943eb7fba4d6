#pragma once
#include "platform/Modules.h"

namespace tvl {
// Les modules de l'impression, dans l'ordre d'initialisation.
ListeModules ModulesPrint();
} // namespace tvl
