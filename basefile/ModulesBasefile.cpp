#include "basefile/ModulesBasefile.h"

namespace tvl {

namespace {
void Rien() {}

constexpr Module kModules[] = {
    {"Basefile", Rien, Rien},
};
} // namespace

ListeModules ModulesBasefile() { return kModules; }

} // namespace tvl
