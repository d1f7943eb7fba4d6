#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// The letters' tables: the templates, then the letters sent, which name them.
ListeModules ModulesCommunicationTables();
// Its steps around the reading of a base.
ListePasses PassesCommunicationTables();
} // namespace tvl
