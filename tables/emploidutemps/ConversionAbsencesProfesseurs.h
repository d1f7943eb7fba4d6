#pragma once
// The old-style teacher absences carried onto the courses, when an older base is converted: each
// ordinary course that such an absence meets in a week is cancelled that week for the absence, and
// what the pupils had instead (another teacher, the teachers still there, a study period, the part
// of the lesson the absence left) becomes a substitute course linked to it for that week.
#include <cstdint>
#include <vector>

namespace tvl {

// An old-style teacher absence (record numbers): its replacing teacher (-1 a study, -2 the course
// cancelled, 0 nothing stated) and the subject taught (0 the course's own). Absence is the record
// of the teachers' absences it became, the cause of the cancellations it makes (0: none is made).
struct AbsenceProfesseurAncienne {
    uint32_t Ident = 0;
    int32_t PremierePlace = 0;
    int32_t DernierePlace = 0;
    uint32_t Motif = 0;
    uint32_t Professeur = 0;
    int32_t Remplacant = 0;
    uint32_t Matiere = 0;
    uint32_t Absence = 0;
};

// The ordinary courses counted first are walked, so that those the conversion makes are not; True
// when the walk stopped before it had seen every one. Runs in one update bracket.
bool ConvertirAbsencesProfesseursSurCours(const std::vector<AbsenceProfesseurAncienne>& anciennes);

} // namespace tvl
