// The guidance screens: the tab's chooser, the entry screen, the list, the averages dialog and the
// guidance settings. Each registers with the screen that hosts it.
#include "guidance/ModulesGuidance.h"

#include "guidance/AffichageSaisieOrientation.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/EcnAffStatMoyenneOrientation.h"
#include "guidance/HoteStatOrientation.h"
#include "guidance/impressions/EcnImpStatMoyenneOrientation.h"
#include "guidance/ListeOrientation.h"
#include "guidance/settings/ModulesParametresOrientation.h"

namespace tvl {

namespace {

constexpr Module kModulesGuidance[] = {
    {"ChoixVueOrientation", InitialiserChoixVueOrientation, FinaliserChoixVueOrientation},
    {"AffichageSaisieOrientation", InitialiserAffichageSaisieOrientation,
     FinaliserAffichageSaisieOrientation},
    {"ListeOrientation", InitialiserListeOrientation, FinaliserListeOrientation},
    {"HoteStatOrientation", InitialiserHoteStatOrientation, FinaliserHoteStatOrientation},
    {"StatMoyenneOrientation", InitialiserStatMoyenneOrientation, FinaliserStatMoyenneOrientation},
    {"ImpStatMoyenneOrientation", InitialiserImpStatMoyenneOrientation, FinaliserImpStatMoyenneOrientation},
    {"ParametresOrientation", InitialiserParametresOrientation, FinaliserParametresOrientation},
};

} // namespace

ListeModules ModulesGuidance() {
    return kModulesGuidance;
}

} // namespace tvl
