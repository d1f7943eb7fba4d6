#pragma once
#include "platform/Modules.h"

namespace tvl {
// Les modules de la fondation, dans l'ordre d'initialisation.
ListeModules ModulesFondation();
} // namespace tvl
