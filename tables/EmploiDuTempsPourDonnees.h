#pragma once
// What the data layers ask of the timetable (courses), installed by it. Unset: no course.
#include <cstdint>
#include <functional>
#include <vector>

#include "tables/Referentiels.h"

namespace tvl {

struct EmploiDuTempsPourDonnees {
    // The teachers of the courses of a class; none by default.
    std::function<std::vector<uint32_t>(uint32_t classe)> ProfesseursDesCours = [](uint32_t) {
        return std::vector<uint32_t>();
    };
    // The teacher (record number) has course links: he may not be deleted. While the timetable is
    // not built, any teacher may have some as long as that table is a placeholder holding records.
    std::function<bool(uint32_t professeur)> ProfesseurARelationsCours = [](uint32_t) { return SubstitutNonVide(".RCP"); };
    // The places (first and last) of the occurrence of the course that comes before its occurrence of
    // the week, for that teacher; False when there is none, as while no course exists.
    std::function<bool(uint32_t cours, uint32_t professeur, int32_t semaine, uint32_t& premiere, uint32_t& derniere)>
        SeancePrecedente = [](uint32_t, uint32_t, int32_t, uint32_t&, uint32_t&) { return false; };
};
extern EmploiDuTempsPourDonnees EmploiDuTempsDonnees;

} // namespace tvl
