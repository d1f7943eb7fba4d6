#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// People and their reference lists: staff, pupils, teachers, guardians, families, companies.
ListeModules ModulesPersonnes();
// Its steps around the reading of a base.
ListePasses PassesPersonnes();
} // namespace tvl
