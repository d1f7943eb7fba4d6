#include "controls/ModulesControls.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Controls", nullptr, nullptr},
};
} // namespace

ListeModules ModulesControls() { return kModules; }

} // namespace tvl
