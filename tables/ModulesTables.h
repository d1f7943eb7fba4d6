#pragma once
#include "platform/Modules.h"

namespace tvl {
// The record-table units and their catalogue, in initialisation order (tables/assemblage/, which
// names every subject).
ListeModules ModulesTables();
} // namespace tvl
