#pragma once
// What the data layers ask of the timetable (courses), installed by it. Unset: no course.
#include <cstdint>
#include <functional>
#include <vector>


namespace tvl {

// One occurrence of a course in a week: its first place among the open days of the week and its
// length in places.
struct SeanceCours {
    uint32_t Cours = 0;
    uint32_t Matiere = 0; // record number, 0 none
    int32_t Semaine = 0;  // from 1
    int32_t PlaceSemaine = 0;
    int32_t Duree = 0;
};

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
    // The places (first and last) of the occurrence of the course that comes before its occurrence of
    // the week, for that teacher; False when there is none, as while no course exists.
    std::function<bool(uint32_t cours, uint32_t professeur, int32_t semaine, uint32_t& premiere, uint32_t& derniere)>
        SeancePrecedente = [](uint32_t, uint32_t, int32_t, uint32_t&, uint32_t&) { return false; };
    // The occurrences, in the weeks from one to the other, of the courses of the classes the pupil
    // belongs to between the two dates, then of his groups; a week a course is not held, is
    // cancelled or replaced gives none. None while no course exists.
    std::function<void(uint32_t eleve, double de, double a, int32_t premiereSemaine, int32_t derniereSemaine,
                       std::vector<SeanceCours>& seances)>
        SeancesEleve = [](uint32_t, double, double, int32_t, int32_t, std::vector<SeanceCours>&) {};
    // The old-style absences, each already an absence of the teachers' absences table (found by
    // teacher, reason and first place): the ordinary courses they meet are cancelled for that week,
    // and replaced by replacement and study courses. True when the walk stopped before every
    // ordinary course it counted. Nothing while no course exists.
    std::function<bool(const std::vector<AbsenceProfesseurAncienne>& anciennes)> ConvertirAbsencesProfesseursAnciennes =
        [](const std::vector<AbsenceProfesseurAncienne>&) { return false; };
    // The occurrences of the teacher's courses (of one subject, or all for 0) between two places,
    // cancelled and replaced ones included. None while no course exists.
    std::function<void(uint32_t professeur, uint32_t matiere, int32_t premiere, int32_t derniere,
                       std::vector<SeanceCours>& seances)>
        SeancesProfesseur = [](uint32_t, uint32_t, int32_t, int32_t, std::vector<SeanceCours>&) {};
};
extern EmploiDuTempsPourDonnees EmploiDuTempsDonnees;

} // namespace tvl
