#pragma once
#include "platform/Modules.h"

namespace tvl {
// School life: reasons, absences, lateness, exemptions, meals, punishments, sanctions, pupil files.
ListeModules ModulesVieScolaire();
} // namespace tvl
