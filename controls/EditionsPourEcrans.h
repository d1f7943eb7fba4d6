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

    // The school-life summaries: while their view 6 (absences) or 10 (lateness) is shown, column 2
    // of the classes list gives, on the current class, the average absence rate per pupil
    // (hundredths of a percent) or the lateness count, and the list sorts on 99999 less that value.
    // By default none of these views (0), the list has only the names.
    std::function<int()> VueCourante = [] { return 0; };
    std::function<uint32_t()> TauxMoyenClasseStatMotif = [] { return 0u; };
    std::function<uint32_t()> NombreRetardsClasseStatMotif = [] { return 0u; };
};
extern EditionsPourEcrans EditionsEcrans;

} // namespace tvl
