#include "web/ModulesPublication.h"

#include "web/BufferRequetesTavelin.h"
#include "web/SelectionInternetNiveau.h"
#include "web/VueNet.h"

namespace tvl {

namespace {
constexpr Module kModulesPublication[] = {
    {"BufferRequetesTavelin", InitialiserBufferRequetesTavelin, FinaliserBufferRequetesTavelin},
    {"SelectionInternet", InitialiserSelectionInternet, FinaliserSelectionInternet},
    {"VueNet", InitialiserVueNet, FinaliserVueNet},
};
} // namespace

ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
