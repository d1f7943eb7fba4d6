#include "recordstore/ModulesRecordstore.h"

#include "recordstore/Commandes.h"
#include "recordstore/ArticleReseau.h"
#include "recordstore/BaseReseau.h"
#include "recordstore/BaseTavelin.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/DisqueVolumeInformations.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"
#include "recordstore/OrdresReseau.h"
#include "recordstore/TableReseau.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Commandes", nullptr, FinaliserCommandes},
    {"CrochetsReseau", nullptr, ReinitialiserCrochetsReseau},
    {"NetFile", InitialiserNetFile, FinaliserNetFile},
    {"DisqueVolumeInformations", InitialiserDisqueVolumeInformations, FinaliserDisqueVolumeInformations},
    {"NetQa", InitialiserNetQa, FinaliserNetQa},
    {"NetBases", InitialiserNetBases, FinaliserNetBases},
    {"NetConnexion", InitialiserNetConnexion, FinaliserNetConnexion},
    {"OrdresReseau", InitialiserOrdresReseau, FinaliserOrdresReseau},
    {"TableReseau", InitialiserTableReseau, nullptr},
    {"ArticleReseau", InitialiserArticleReseau, nullptr},
    {"BaseReseau", InitialiserBaseReseau, nullptr},
    {"BaseTavelin", InitialiserBaseTavelin, nullptr},
};
} // namespace

ListeModules ModulesRecordstore() { return kModules; }

} // namespace tvl
