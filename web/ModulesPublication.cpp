#include "web/ModulesPublication.h"

#include "web/BufferRequetesTavelin.h"
#include "web/SelectionInternetNiveau.h"

namespace tvl {

namespace {
constexpr Module kModulesPublication[] = {
    {"BufferRequetesTavelin", InitialiserBufferRequetesTavelin, FinaliserBufferRequetesTavelin},
    {"SelectionInternet", InitialiserSelectionInternet, FinaliserSelectionInternet},
};
} // namespace

ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
