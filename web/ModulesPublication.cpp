#include "web/ModulesPublication.h"

#include "web/BufferRequetesTavelin.h"
#include "web/CompositionSite.h"
#include "web/SelectionInternetNiveau.h"

namespace tvl {

namespace {
constexpr Module kModulesPublication[] = {
    {"BufferRequetesTavelin", InitialiserBufferRequetesTavelin, FinaliserBufferRequetesTavelin},
    {"SelectionInternet", InitialiserSelectionInternet, FinaliserSelectionInternet},
    {"CompositionSite", InitialiserCompositionSite, FinaliserCompositionSite},
};
} // namespace

ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
