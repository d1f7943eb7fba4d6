#include "imports/ModulesImports.h"

#include "imports/ChoixSourceImport.h"
#include "imports/ImportBanqueAppreciations.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"ImportBanqueAppreciations", InitialiserImportBanqueAppreciations, FinaliserImportBanqueAppreciations},
    {"ChoixSourceImport", InitialiserChoixSourceImport, FinaliserChoixSourceImport},
};
} // namespace

ListeModules ModulesImports() { return kModules; }

} // namespace tvl
