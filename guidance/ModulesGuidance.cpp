// The guidance screens: the tab's chooser, the entry screen, the list, the averages dialog and the
// guidance settings. Each registers with the screen that hosts it.
#include "guidance/ModulesGuidance.h"

#include "guidance/AffichageSaisieOrientation.h"
#include "guidance/AffichageStatOrientationClasse.h"
#include "guidance/ChoixEtapesOrientation.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/EcnAffStatMoyenneOrientation.h"
#include "guidance/HoteStatOrientation.h"
#include "guidance/impressions/EcnImpStatMoyenneOrientation.h"
#include "guidance/ListeOrientation.h"
#include "guidance/MoyenneOrientation.h"
#include "guidance/impressions/ImpMoyenneOrientation.h"
#include "guidance/impressions/ImpOrientationStatistique.h"
#include "guidance/impressions/CommandesImpressionOrientation.h"
#include "guidance/settings/ModulesParametresOrientation.h"

namespace tvl {

namespace {

// The order of the rows is the initialisation order. ChoixVueOrientation stands ahead of
// MoyenneOrientation, whose initialiser registers its view through InscrireVueOrientation, so keep
// the chooser first when adding a row. A row pairs a name with the routine that sets the module up
// and the one that undoes it; for MoyenneOrientation these register a view and a menu command,
// then finalise the screen and clear its shared pointers. A new module needs its header included
// above and both routines named here.
constexpr Module kModulesGuidance[] = {
    {"ChoixVueOrientation", InitialiserChoixVueOrientation, FinaliserChoixVueOrientation},
    {"AffichageSaisieOrientation", InitialiserAffichageSaisieOrientation,
     FinaliserAffichageSaisieOrientation},
    {"ListeOrientation", InitialiserListeOrientation, FinaliserListeOrientation},
    {"MoyenneOrientation", InitialiserMoyenneOrientation, FinaliserMoyenneOrientation},
    {"ImpMoyenneOrientation", InitialiserImpMoyenneOrientation, FinaliserImpMoyenneOrientation},
    {"HoteStatOrientation", InitialiserHoteStatOrientation, FinaliserHoteStatOrientation},
    {"ChoixEtapesOrientation", InitialiserChoixEtapes, FinaliserChoixEtapes},
    {"AffichageStatOrientationClasse", InitialiserAffichageStatOrientationClasse,
     FinaliserAffichageStatOrientationClasse},
    {"ImpOrientationStatistique", InitialiserImpOrientationStatistique, FinaliserImpOrientationStatistique},
    {"StatMoyenneOrientation", InitialiserStatMoyenneOrientation, FinaliserStatMoyenneOrientation},
    {"ImpStatMoyenneOrientation", InitialiserImpStatMoyenneOrientation, FinaliserImpStatMoyenneOrientation},
    {"ParametresOrientation", InitialiserParametresOrientation, FinaliserParametresOrientation},
    {"CommandesImpressionOrientation", InitialiserCommandesImpressionOrientation,
     FinaliserCommandesImpressionOrientation},
};

} // namespace

// The table has static storage, so whatever the returned list keeps of it stays valid for the
// whole run, and callers have nothing to free.
ListeModules ModulesGuidance() {
    return kModulesGuidance;
}

} // namespace tvl
