#include "basefile/ModulesBasefile.h"

#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"EnteteBase", InitialiserEnteteBase, FinaliserEnteteBase},
    {"ChargementBase", InitialiserChargementBase, FinaliserChargementBase},
    {"EcritureBase", InitialiserEcritureBase, FinaliserEcritureBase},
};
} // namespace

ListeModules ModulesBasefile() { return kModules; }

} // namespace tvl
