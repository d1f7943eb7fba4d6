// The timetable's screens: the week of a pupil, of a class and of a teacher, the pupils of a course,
// the teachers' absences and their statistics. Each registers with the screen that hosts it.
#include "timetable/ModulesTimetable.h"

#include "timetable/ElevesParCours.h"
#include "timetable/ListeAbsencesProfesseurs.h"

namespace tvl {

namespace {
constexpr Module kModulesTimetable[] = {
    {"ListeAbsencesProfesseurs", InitialiserListeAbsencesProfesseurs, FinaliserListeAbsencesProfesseurs},
    {"ElevesParCours", InitialiserElevesParCours, FinaliserElevesParCours},
};
} // namespace

// Each screen adds its module here as it comes.
ListeModules ModulesTimetable() { return kModulesTimetable; }

} // namespace tvl
