#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// The timetable's tables: courses, their teachers, cancellations and substitute links.
ListeModules ModulesEmploiDuTemps();
// Its steps around the reading of a base.
ListePasses PassesEmploiDuTemps();
} // namespace tvl
