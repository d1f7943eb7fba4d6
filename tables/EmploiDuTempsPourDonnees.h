#pragma once
// What the data layers ask of the timetable (courses), installed by it. Unset: no course.
#include <cstdint>
#include <functional>
#include <vector>


namespace tvl {

// An old-style teacher absence (record numbers): its replacing teacher (-1 a study, -2 the course
// cancelled, 0 nothing stated) and the subject taught (0 the course's own).
struct AbsenceProfesseurAncienne {
    uint32_t Ident = 0;
    int32_t PremierePlace = 0;
    int32_t DernierePlace = 0;
    uint32_t Motif = 0;
    uint32_t Professeur = 0;
    int32_t Remplacant = 0;
    uint32_t Matiere = 0;
};

struct EmploiDuTempsPourDonnees {
    // The old-style absences, each already an absence of the teachers' absences table (found by
    // teacher, reason and first place): the ordinary courses they meet are cancelled for that week,
    // and replaced by replacement and study courses. True when the walk stopped before every
    // ordinary course it counted. Nothing while no course exists.
    std::function<bool(const std::vector<AbsenceProfesseurAncienne>& anciennes)> ConvertirAbsencesProfesseursAnciennes =
        [](const std::vector<AbsenceProfesseurAncienne>&) { return false; };
};
extern EmploiDuTempsPourDonnees EmploiDuTempsDonnees;

} // namespace tvl
