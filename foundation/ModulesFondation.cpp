#include "foundation/ModulesFondation.h"

#include "foundation/NombreAleatoire.h"
#include "foundation/Times.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Fondation", nullptr, nullptr},
    {"Times", InitialiserTimes, nullptr},
    {"NombreAleatoire", InitialiserNombreAleatoire, nullptr},
};
} // namespace

ListeModules ModulesFondation() { return kModules; }

} // namespace tvl
