#pragma once
#include <functional>
#include <string>

#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// School life: reasons, absences, lateness, exemptions, meals, punishments, sanctions, pupil files.
ListeModules ModulesVieScolaire();
// Its steps around the reading of a base.
ListePasses PassesVieScolaire();
// Told, in the order subscribed, once a base's school-life tables are read and again when a base is
// opened or created: what a screen keeps that names this base's records starts over.
void AbonnerBaseVieScolaire(const std::string& abonne, std::function<void()> action);
void DesabonnerBaseVieScolaire(const std::string& abonne);
} // namespace tvl
