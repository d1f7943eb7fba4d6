#include "recordstore/ModulesRecordstore.h"

#include "recordstore/Commandes.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Commandes", nullptr, FinaliserCommandes},
};
} // namespace

ListeModules ModulesRecordstore() { return kModules; }

} // namespace tvl
