#pragma once
#include "platform/Modules.h"

namespace tvl {
// Les modules des écrans des classes, des groupes et des services, dans l'ordre d'initialisation.
ListeModules ModulesPeople();
} // namespace tvl
