#pragma once
#include "platform/Modules.h"
#include "tables/PassesChargement.h"

namespace tvl {
// Marks, appraisals, report cards, coefficients, simulations, exams; the averages last, over all of them.
ListeModules ModulesNotes();
// The period links of classes and services with the bonuses and test links they carry, started
// right after the services' list: their answers go into the tables built before them, and their
// subscriptions to the classes', periods' and services' events take that place among the others.
ListeModules ModulesLiensPeriodes();
// Its steps around the reading of a base.
ListePasses PassesNotes();
} // namespace tvl
