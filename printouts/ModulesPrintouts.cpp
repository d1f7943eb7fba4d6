#include "printouts/ModulesPrintouts.h"

#include "printouts/PortsEditions.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/lists/EcnImpDonneeMaitreDeStage.h"
#include "printouts/lists/EcnImpListeEleve.h"

namespace tvl {

namespace {
// L'aiguillage d'abord : les impressions s'y inscrivent sous leur clé.
constexpr Module kModules[] = {
    {"PortsEditions", InitialiserPortsEditions, FinaliserPortsEditions},
    {"LancementImpressions", InitialiserLancementImpressions, FinaliserLancementImpressions},
    {"EcnImpListeEleve", InitialiserImpListeEleve, FinaliserImpListeEleve},
    {"EcnImpDonneeMaitreDeStage", InitialiserImpDonneeMaitreDeStage, FinaliserImpDonneeMaitreDeStage},
};
} // namespace

ListeModules ModulesPrintouts() { return kModules; }

} // namespace tvl
