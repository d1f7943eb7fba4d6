#include "objectdb/ModulesObjectdb.h"

#include "objectdb/Parametres.h"
#include "objectdb/TableauIndices.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"TableauIndices", InitialiserTableauIndices, nullptr},
    {"Parametres", InitialiserParametres, nullptr},
};
} // namespace

ListeModules ModulesObjectdb() { return kModules; }

} // namespace tvl
