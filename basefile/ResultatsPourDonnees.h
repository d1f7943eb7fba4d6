#pragma once
// What the data layers need of the results (the history of averages), installed by the results
// folder from its own start.
#include <cstdint>
#include <functional>
#include <vector>

namespace tvl {

struct ResultatsPourDonnees {
    // Replaces the history of the source's school year with the averages of the source slot. Unset:
    // the transfer of a previous year is not offered.
    std::function<void(int source)> ImporterHistorique;
    // The school years the history of the base slot holds (first calendar year of each).
    std::function<std::vector<int32_t>(int base)> AnneesHistorique = [](int) { return std::vector<int32_t>(); };
    // The brevet appraisals of the fourth-year level in the base slot.
    std::function<int32_t(int base)> NombreAppreciationsBrevet = [](int) { return 0; };
    // The history views show this many school years.
    std::function<void(int32_t nombre)> MettreNombreAnneesAffichees = [](int32_t) {};
};
extern ResultatsPourDonnees ResultatsDonnees;

} // namespace tvl
