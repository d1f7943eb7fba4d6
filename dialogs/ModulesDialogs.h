#pragma once
#include "platform/Modules.h"

namespace tvl {
// Les modules des fenêtres de sélection, dans l'ordre de leur initialisation.
ListeModules ModulesDialogs();
} // namespace tvl
