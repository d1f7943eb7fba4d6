#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// What the school publishes on its web space: events, their links, categories and answers; the links name the events table, so they come after it.
ListeModules ModulesWeb();
// Its steps around the reading of a base.
ListePasses PassesWeb();
} // namespace tvl
