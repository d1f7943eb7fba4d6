#pragma once
#include "platform/Modules.h"

namespace tvl {
// The timetable screens' modules, in initialisation order.
ListeModules ModulesTimetable();
} // namespace tvl
