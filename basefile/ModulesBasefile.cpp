#include "basefile/ModulesBasefile.h"

#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "basefile/FamillesTables.h"

namespace tvl {

namespace {
void Rien() {}

constexpr Module kModules[] = {
    {"Basefile", Rien, Rien},
    {"CrochetsOuverture", ReinitialiserCrochetsOuverture, ReinitialiserCrochetsOuverture},
    {"FamillesTables", InitialiserFamillesTables, FinaliserFamillesTables},
    {"OuvertureBase", InitialiserOuvertureBase, FinaliserOuvertureBase},
    {"CreationBase", InitialiserCreationBase, Rien},
};
} // namespace

ListeModules ModulesBasefile() { return kModules; }

} // namespace tvl
