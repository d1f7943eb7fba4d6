#pragma once
#include "platform/Modules.h"

namespace tvl {
// The record store's and the record-file layer's modules, in initialisation order.
ListeModules ModulesRecordstore();
} // namespace tvl
