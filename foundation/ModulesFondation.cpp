#include "foundation/ModulesFondation.h"

#include "foundation/ObjetInterfacable.h"
#include "foundation/Serialisation.h"

namespace tvl {

namespace {
// Le registre des classes finalisables est finalisé après tous les modules qui s'en servent : son
// module vient donc en tête.
constexpr Module kModules[] = {
    {"Fondation", nullptr, nullptr},
    {"ObjetInterfacable", nullptr, FinaliserClassesEnregistrees},
    {"Serialisation", InitialiserSerialisation, nullptr},
};
} // namespace

ListeModules ModulesFondation() { return kModules; }

} // namespace tvl
