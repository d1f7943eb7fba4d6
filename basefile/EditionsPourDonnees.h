#pragma once
// What the data layers need of the printouts (report-card layouts and printer set-ups kept in the
// ".imp" file), installed by the printouts folder from its own start. By default nothing is kept.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace tvl {

struct EditionsPourDonnees {
    std::function<void()> DefautsBulletins = [] {};
    // One printer set-up, kept for the printer of that name.
    std::function<void(const uint8_t* reglage, size_t taille)> GarderReglageImprimante = [](const uint8_t*, size_t) {};
    // What follows the printer set-ups (report cards, printouts' options...): read by the printouts;
    // by default nothing more is taken and the defaults stay.
    std::function<void(const uint8_t* suite, size_t taille)> LireSuite = [](const uint8_t*, size_t) {};
};
extern EditionsPourDonnees EditionsDonnees;

} // namespace tvl
