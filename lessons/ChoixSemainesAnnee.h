#pragma once
// The week chooser of the school year that the timetable screens and the course list put above
// their week: one selector "Semaines" over the year's weeks, no buttons, the total and the months
// shown, each week's hint its dates, the B weeks green and the A weeks yellow, the weeks the
// selector cannot take silver.
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "foundation/Domaine.h"

namespace tvl {

// The chooser set to the school year in that mode, showing the weeks given.
void PreparerChoixSemainesAnnee(TObjetDomaine& choix, TypeModeEditionCustomDomaine mode, const TypeDomaineHebdomadaire& semaines);

} // namespace tvl
