// The timetable's screens: the week of a pupil, of a class and of a teacher, the pupils of a course,
// the teachers' absences and their statistics. Each registers with the screen that hosts it.
#include "timetable/ModulesTimetable.h"

#include "timetable/EmploiDuTempsClasse.h"
#include "timetable/EmploiDuTempsEleve.h"

namespace tvl {

namespace {

// Each screen adds its module here as it comes.
constexpr Module kModules[] = {
    {"EmploiDuTempsEleve", InitialiserEmploiDuTempsEleve, FinaliserEmploiDuTempsEleve},
    {"EmploiDuTempsClasse", InitialiserEmploiDuTempsClasse, FinaliserEmploiDuTempsClasse},
};

} // namespace

ListeModules ModulesTimetable() { return kModules; }

void ReinitialiserSemainesEmploiDuTemps() {
    ReinitialiserSemaineEmploiDuTempsEleve();
    ReinitialiserSemaineEmploiDuTempsClasse();
}

} // namespace tvl
