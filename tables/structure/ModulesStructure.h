#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// The year's frame: holidays, streams, classes, periods.
ListeModules ModulesStructure();
// Its steps around the reading of a base.
ListePasses PassesStructure();
} // namespace tvl
