#include "basefile/ModulesBasefile.h"

#include "basefile/ArchivesBase.h"
#include "basefile/CalendrierEntete.h"
#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/FichierBase.h"
#include "basefile/FichiersAnnexes.h"
#include "basefile/ImportAutreBase.h"
#include "basefile/NettoyageBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/RecuperationAutreBase.h"
#include "basefile/SauvegardesBase.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"FichierBase", InitialiserFichierBase, nullptr},
    {"EnteteBase", InitialiserEnteteBase, FinaliserEnteteBase},
    {"CalendrierEntete", InitialiserCalendrierEntete, FinaliserCalendrierEntete},
    {"ChargementBase", InitialiserChargementBase, FinaliserChargementBase},
    {"EcritureBase", InitialiserEcritureBase, FinaliserEcritureBase},
    {"CrochetsOuverture", nullptr, FinaliserCrochetsOuverture},
    {"FamillesTables", InitialiserFamillesTables, FinaliserFamillesTables},
    {"OuvertureBase", InitialiserOuvertureBase, FinaliserOuvertureBase},
    {"CreationBase", InitialiserCreationBase, FinaliserCreationBase},
    {"SauvegardesBase", InitialiserSauvegardesBase, FinaliserSauvegardesBase},
    {"ArchivesBase", InitialiserArchivesBase, FinaliserArchivesBase},
    {"FichiersAnnexes", InitialiserFichiersAnnexes, FinaliserFichiersAnnexes},
    {"ImportAutreBase", InitialiserImportAutreBase, FinaliserImportAutreBase},
    {"RecuperationAutreBase", InitialiserRecuperationAutreBase, FinaliserRecuperationAutreBase},
    {"NettoyageBase", InitialiserNettoyageBase, FinaliserNettoyageBase},
};
} // namespace

ListeModules ModulesBasefile() { return kModules; }

} // namespace tvl
