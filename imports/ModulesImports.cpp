#include "imports/ModulesImports.h"

#include "imports/ImportBanqueAppreciations.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"ImportBanqueAppreciations", InitialiserImportBanqueAppreciations, FinaliserImportBanqueAppreciations},
};
} // namespace

ListeModules ModulesImports() { return kModules; }

} // namespace tvl
