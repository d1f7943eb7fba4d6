#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// Marks, appraisals, report cards, coefficients, simulations, exams; the averages last, over all of them.
ListeModules ModulesNotes();
// Its steps around the reading of a base.
ListePasses PassesNotes();
} // namespace tvl
