#pragma once
#include "platform/Modules.h"

namespace tvl {
// The timetable screens' modules, in initialisation order.
ListeModules ModulesTimetable();
// Today's week given back to every timetable view (after a change of the school year).
void ReinitialiserSemainesEmploiDuTemps();
} // namespace tvl
