#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// Subjects, the services taught, and the period links of classes and services: those name the
// pupils and subjects, so they start last.
ListeModules ModulesServices();
// Its steps around the reading of a base.
ListePasses PassesServices();
} // namespace tvl
