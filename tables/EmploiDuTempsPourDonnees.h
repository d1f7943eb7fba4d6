#pragma once
// What the data layers ask of the timetable (courses), installed by it. Unset: no course.
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

struct EmploiDuTempsPourDonnees {
    // The teachers of the courses of a class; none by default.
    std::function<std::vector<uint32_t>(uint32_t classe)> ProfesseursDesCours = [](uint32_t) {
        return std::vector<uint32_t>();
    };
};
extern EmploiDuTempsPourDonnees EmploiDuTempsDonnees;

} // namespace tvl
