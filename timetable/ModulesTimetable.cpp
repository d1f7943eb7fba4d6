// The timetable's screens: the week of a pupil, of a class and of a teacher, the pupils of a course,
// the teachers' absences and their statistics. Each registers with the screen that hosts it.
#include "timetable/ModulesTimetable.h"

#include "timetable/ElevesParCours.h"
#include "timetable/EmploiDuTempsClasse.h"
#include "timetable/EmploiDuTempsEleve.h"
#include "timetable/ImportVyx.h"
#include "timetable/InscriptionLecteursVyx.h"
#include "timetable/FicheCorrespondanceVyx.h"
#include "timetable/FicheImportAutoVyx.h"
#include "timetable/ImportAutoVyx.h"
#include "timetable/ListeAbsencesProfesseurs.h"
#include "timetable/StatAbsencesProfesseurs.h"

namespace tvl {

namespace {
constexpr Module kModulesTimetable[] = {
    {"EmploiDuTempsEleve", InitialiserEmploiDuTempsEleve, FinaliserEmploiDuTempsEleve},
    {"EmploiDuTempsClasse", InitialiserEmploiDuTempsClasse, FinaliserEmploiDuTempsClasse},
    {"ListeAbsencesProfesseurs", InitialiserListeAbsencesProfesseurs, FinaliserListeAbsencesProfesseurs},
    {"StatAbsencesProfesseurs", InitialiserStatAbsencesProfesseurs, FinaliserStatAbsencesProfesseurs},
    {"ElevesParCours", InitialiserElevesParCours, FinaliserElevesParCours},
    {"LecteursReferencesVyx", InitialiserLecteursReferencesVyx, FinaliserLecteursReferencesVyx},
    {"FicheCorrespondanceVyx", InitialiserFicheCorrespondanceVyx, FinaliserFicheCorrespondanceVyx},
    {"ImportVyx", InitialiserImportVyx, FinaliserImportVyx},
    {"ImportAutoVyx", InitialiserImportAutoVyx, FinaliserImportAutoVyx},
    {"FicheImportAutoVyx", InitialiserFicheImportAutoVyx, FinaliserFicheImportAutoVyx},
};
} // namespace

ListeModules ModulesTimetable() { return kModulesTimetable; }

void ReinitialiserSemainesEmploiDuTemps() {
    ReinitialiserSemaineEmploiDuTempsEleve();
    ReinitialiserSemaineEmploiDuTempsClasse();
    ReinitialiserSemaineListeElevesParCours();
}

} // namespace tvl
