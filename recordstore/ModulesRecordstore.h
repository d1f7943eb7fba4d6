#pragma once
#include "platform/Modules.h"

namespace tvl {
// The record store layer's modules, in initialisation order.
ListeModules ModulesRecordstore();
} // namespace tvl
