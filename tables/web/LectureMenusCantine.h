#pragma once
// The meals of a span of dates read as values, each with the dishes of the menu's display lines, for
// the menus printout: the printout reads no cursor.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct RepasLuCantine {
    uint32_t Numero = 0;
    double Date = 0;
    std::string Titre;
    // Display lines 1 to 6 (kinds of PlatDeLigneMenu): the names of the meal's dishes of that kind in
    // name order, joined by the separator.
    std::array<std::string, 6> Plats;
};

// The meals dated from debut to fin, both included, in date order.
std::vector<RepasLuCantine> LireRepasCantineEntre(double debut, double fin, const std::string& separateur);

} // namespace tvl
