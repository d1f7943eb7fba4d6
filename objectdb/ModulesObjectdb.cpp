#include "objectdb/ModulesObjectdb.h"

#include "objectdb/Parametres.h"
#include "objectdb/ProprietesPubliees.h"
#include "objectdb/TableauIndices.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"TableauIndices", InitialiserTableauIndices, nullptr},
    {"Parametres", InitialiserParametres, nullptr},
    {"ProprietesPubliees", InitialiserProprietesPubliees, FinaliserProprietesPubliees},
};
} // namespace

ListeModules ModulesObjectdb() { return kModules; }

} // namespace tvl
