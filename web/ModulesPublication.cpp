#include "web/ModulesPublication.h"

#include "web/BufferRequetesTavelin.h"
#include "web/ListeCategories.h"
#include "web/SelectionInternetNiveau.h"

namespace tvl {

namespace {
constexpr Module kModulesPublication[] = {
    {"BufferRequetesTavelin", InitialiserBufferRequetesTavelin, FinaliserBufferRequetesTavelin},
    {"SelectionInternet", InitialiserSelectionInternet, FinaliserSelectionInternet},
    {"ListeCategoriesActualites", InitialiserListeCategoriesActualites, FinaliserListeCategoriesActualites},
};
} // namespace

ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
