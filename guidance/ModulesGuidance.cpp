// The guidance screens: the tab's chooser, the entry screen, the list, the averages dialog and the
// guidance settings. Each registers with the screen that hosts it.
#include "guidance/ModulesGuidance.h"

#include "guidance/settings/ModulesParametresOrientation.h"

namespace tvl {

namespace {

constexpr Module kModulesGuidance[] = {
    {"Orientation", [] {}, [] {}},
    {"ParametresOrientation", InitialiserParametresOrientation, FinaliserParametresOrientation},
};

} // namespace

ListeModules ModulesGuidance() { return kModulesGuidance; }

} // namespace tvl
