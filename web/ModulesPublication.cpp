#include "web/ModulesPublication.h"

namespace tvl {

namespace {
void InitialiserPublicationWeb() {}
void FinaliserPublicationWeb() {}

constexpr Module kModulesPublication[] = {
    {"PublicationWeb", InitialiserPublicationWeb, FinaliserPublicationWeb},
};
} // namespace

ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
