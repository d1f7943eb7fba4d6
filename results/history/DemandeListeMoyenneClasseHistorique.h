#pragma once
// What the history list printout takes from the list of class averages over past years: whether it is
// shown, and the positions of its selected rows in the list's order, ascending.
#include <cstdint>
#include <vector>

namespace tvl {

struct DemandeListeMoyenneClasseHistorique {
    bool Affiche = false;
    std::vector<uint32_t> Selection;
};
DemandeListeMoyenneClasseHistorique LireDemandeListeMoyenneClasseHistorique();

} // namespace tvl
