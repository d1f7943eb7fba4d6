#pragma once
// What the screens and the shell need of the printouts, installed by the printouts folder from its
// own start.
#include <cstdint>
#include <functional>

namespace tvl {

struct EditionsPourEcrans {
    // The printout of the current screen; True when there is one (with requeteSeule, nothing is
    // opened). By default none.
    std::function<bool(bool requeteSeule)> LancerImpressionEcranCourant = [](bool) { return false; };

};
extern EditionsPourEcrans EditionsEcrans;

} // namespace tvl
