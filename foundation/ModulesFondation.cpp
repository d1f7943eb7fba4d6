#include "foundation/ModulesFondation.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Fondation", nullptr, nullptr},
};
} // namespace

ListeModules ModulesFondation() { return kModules; }

} // namespace tvl
