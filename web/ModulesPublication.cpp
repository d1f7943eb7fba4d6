#include "web/ModulesPublication.h"

#include "web/SelectionInternetNiveau.h"

namespace tvl {

namespace {
void InitialiserPublicationWeb() {}
void FinaliserPublicationWeb() {}

constexpr Module kModulesPublication[] = {
    {"PublicationWeb", InitialiserPublicationWeb, FinaliserPublicationWeb},
    {"SelectionInternet", InitialiserSelectionInternet, FinaliserSelectionInternet},
};
} // namespace

ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
