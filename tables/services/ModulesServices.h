#pragma once
#include "platform/Modules.h"

namespace tvl {
// Subjects, the services taught, and the period links of classes and services: those name the
// pupils and subjects, so they start last.
ListeModules ModulesServices();
} // namespace tvl
