#pragma once
// What the data layers ask of the administrative imports, installed by the imports folder from its
// own start.
#include <functional>

namespace tvl {

struct ImportsPourDonnees {
    // One more record of a teacher's file merged into the base (or refused), for the merge's report.
    std::function<void()> CompterFusion = [] {};
};
extern ImportsPourDonnees ImportsDonnees;

} // namespace tvl
