#pragma once
#include "platform/Modules.h"

namespace tvl {
// Les modules de la base d'objets, dans l'ordre d'initialisation.
ListeModules ModulesObjectdb();
} // namespace tvl
