#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// School life: reasons, absences, lateness, exemptions, meals, punishments, sanctions, pupil files.
ListeModules ModulesVieScolaire();
// Its steps around the reading of a base.
ListePasses PassesVieScolaire();
} // namespace tvl
