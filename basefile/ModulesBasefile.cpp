#include "basefile/ModulesBasefile.h"

#include "basefile/CalendrierEntete.h"
#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/OuvertureBase.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"EnteteBase", InitialiserEnteteBase, FinaliserEnteteBase},
    {"CalendrierEntete", InitialiserCalendrierEntete, FinaliserCalendrierEntete},
    {"ChargementBase", InitialiserChargementBase, FinaliserChargementBase},
    {"EcritureBase", InitialiserEcritureBase, FinaliserEcritureBase},
    {"CrochetsOuverture", nullptr, FinaliserCrochetsOuverture},
    {"FamillesTables", InitialiserFamillesTables, FinaliserFamillesTables},
    {"OuvertureBase", InitialiserOuvertureBase, FinaliserOuvertureBase},
    {"CreationBase", InitialiserCreationBase, FinaliserCreationBase},
};
} // namespace

ListeModules ModulesBasefile() { return kModules; }

} // namespace tvl
