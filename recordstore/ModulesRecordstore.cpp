#include "recordstore/ModulesRecordstore.h"

#include "recordstore/Commandes.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/DisqueVolumeInformations.h"
#include "recordstore/NetFile.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Commandes", nullptr, FinaliserCommandes},
    {"ConversionsStockage", ReinitialiserConversionsStockage, ReinitialiserConversionsStockage},
    {"CrochetsReseau", ReinitialiserCrochetsReseau, ReinitialiserCrochetsReseau},
    {"NetFile", InitialiserNetFile, FinaliserNetFile},
    {"DisqueVolumeInformations", InitialiserDisqueVolumeInformations, FinaliserDisqueVolumeInformations},
};
} // namespace

ListeModules ModulesRecordstore() { return kModules; }

} // namespace tvl
