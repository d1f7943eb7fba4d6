// School life's screens: the attendance tab and its pages, the pupil absence grid with its lists,
// the teacher-absence grid. Each registers with the screen that hosts it.
#include "schoollife/ModulesSchoollife.h"

namespace tvl {

ListeModules ModulesSchoollife() { return {}; }

} // namespace tvl
