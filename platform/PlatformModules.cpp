/*
 * Hands out the platform layer's single module, which has no hooks.
 */
#include "platform/PlatformModules.h"

namespace tvl {

namespace {
constexpr Module kModules[] = {
    {"Platform", nullptr, nullptr},
};
} // namespace

ListeModules ModulesPlateforme() { return kModules; }

} // namespace tvl
