#include "tables/ModulesTables.h"

#include "tables/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/ParametresUtilisateur.h"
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
    {"BaseUtilisateurs", InitialiserBaseUtilisateurs, FinaliserBaseUtilisateurs},
    {"ParametresUtilisateur", InitialiserParametresUtilisateur, FinaliserParametresUtilisateur},
};
} // namespace

ListeModules ModulesTables() { return kModules; }

} // namespace tvl
