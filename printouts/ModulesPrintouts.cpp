#include "printouts/ModulesPrintouts.h"

#include "printouts/PortsEditions.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/lists/EcnImpListeClasse.h"
#include "printouts/lists/EcnImpListeEleve.h"
#include "printouts/lists/EcnImpListeGroupe.h"
#include "printouts/lists/EcnImpListeMatiere.h"

namespace tvl {

namespace {
// L'aiguillage d'abord : les impressions s'y inscrivent sous leur clé.
constexpr Module kModules[] = {
    {"PortsEditions", InitialiserPortsEditions, FinaliserPortsEditions},
    {"LancementImpressions", InitialiserLancementImpressions, FinaliserLancementImpressions},
    {"EcnImpListeEleve", InitialiserImpListeEleve, FinaliserImpListeEleve},
    {"EcnImpListeClasse", InitialiserImpListeClasse, FinaliserImpListeClasse},
    {"EcnImpListeGroupe", InitialiserImpListeGroupe, FinaliserImpListeGroupe},
    {"EcnImpListeMatiere", InitialiserImpListeMatiere, FinaliserImpListeMatiere},
};
} // namespace

ListeModules ModulesPrintouts() { return kModules; }

} // namespace tvl
