#pragma once
#include "platform/Modules.h"

namespace tvl {
// The record-table units and their catalogue, in initialisation order.
ListeModules ModulesTables();
} // namespace tvl
