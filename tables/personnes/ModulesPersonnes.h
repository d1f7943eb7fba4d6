#pragma once
#include "platform/Modules.h"

namespace tvl {
// People and their reference lists: staff, pupils, teachers, guardians, families, companies.
ListeModules ModulesPersonnes();
} // namespace tvl
