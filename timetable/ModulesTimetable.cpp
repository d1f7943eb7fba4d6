// The timetable's screens: the week of a pupil, of a class and of a teacher, the pupils of a course,
// the teachers' absences and their statistics. Each registers with the screen that hosts it.
#include "timetable/ModulesTimetable.h"

#include "timetable/ElevesParCours.h"

namespace tvl {

namespace {
// Each screen adds its module here as it comes.
const Module kModulesTimetable[] = {
    {"ElevesParCours", InitialiserElevesParCours, FinaliserElevesParCours},
};
} // namespace

ListeModules ModulesTimetable() { return kModulesTimetable; }

} // namespace tvl
