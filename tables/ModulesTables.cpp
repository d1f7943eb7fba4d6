#include "tables/ModulesTables.h"

#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {
void InitialiserCrochets() {
    ReinitialiserCrochetsTables();
    ReinitialiserReseauTables();
}

constexpr Module kModules[] = {
    {"CrochetsTables", InitialiserCrochets, InitialiserCrochets},
    {"CatalogueTables", InitialiserCatalogueTables, FinaliserCatalogueTables},
};
} // namespace

ListeModules ModulesTables() { return kModules; }

} // namespace tvl
