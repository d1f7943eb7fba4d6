#include "basefile/ModulesBasefile.h"

#include "basefile/EnteteBase.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"EnteteBase", InitialiserEnteteBase, FinaliserEnteteBase},
};
} // namespace

ListeModules ModulesBasefile() { return kModules; }

} // namespace tvl
