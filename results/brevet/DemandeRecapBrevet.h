#pragma once
// What the recap printout takes from the national-exam recap screen: whether it is shown, the
// positions of its selected rows (in the shown order) and the text of its class choice.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct DemandeRecapBrevet {
    bool Affiche = false;
    std::vector<uint32_t> Selection;
    std::string Classes;
};
DemandeRecapBrevet LireDemandeRecapBrevet();

} // namespace tvl
