// The guidance screens: the tab's chooser, the entry screen, the list, the averages dialog and the
// guidance settings. Each registers with the screen that hosts it.
#include "guidance/ModulesGuidance.h"

#include "guidance/AffichageSaisieOrientation.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/HoteStatOrientation.h"
#include "guidance/ListeOrientation.h"
#include "guidance/impressions/CommandesImpressionOrientation.h"
#include "guidance/settings/ModulesParametresOrientation.h"

namespace tvl {

namespace {

constexpr Module kModulesGuidance[] = {
    {"ChoixVueOrientation", InitialiserChoixVueOrientation, FinaliserChoixVueOrientation},
    {"AffichageSaisieOrientation", InitialiserAffichageSaisieOrientation,
     FinaliserAffichageSaisieOrientation},
    {"ListeOrientation", InitialiserListeOrientation, FinaliserListeOrientation},
    {"HoteStatOrientation", InitialiserHoteStatOrientation, FinaliserHoteStatOrientation},
    {"ParametresOrientation", InitialiserParametresOrientation, FinaliserParametresOrientation},
    {"CommandesImpressionOrientation", InitialiserCommandesImpressionOrientation,
     FinaliserCommandesImpressionOrientation},
};

} // namespace

ListeModules ModulesGuidance() {
    return kModulesGuidance;
}

} // namespace tvl
