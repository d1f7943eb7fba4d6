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
};
extern EmploiDuTempsPourDonnees EmploiDuTempsDonnees;

} // namespace tvl
