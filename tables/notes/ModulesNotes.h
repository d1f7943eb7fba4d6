#pragma once
#include "platform/Modules.h"

namespace tvl {
// Marks, appraisals, report cards, coefficients, simulations, exams; the averages last, over all of them.
ListeModules ModulesNotes();
} // namespace tvl
