#pragma once
#include "platform/Modules.h"

namespace tvl {
// Les impressions des écrans de listes et leur aiguillage, dans l'ordre d'initialisation.
ListeModules ModulesPrintouts();
} // namespace tvl
