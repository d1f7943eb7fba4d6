#pragma once
#include "platform/Modules.h"

namespace tvl {
// The base files: formats, header, opening, saving, in initialisation order.
ListeModules ModulesBasefile();
} // namespace tvl
