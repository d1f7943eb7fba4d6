#include "web/ModulesPublication.h"

#include "web/BufferRequetesTavelin.h"
#include "web/FichePublicationInternet.h"
#include "web/PagesCochesInternet.h"
#include "web/SelectionInternetNiveau.h"

namespace tvl {

namespace {
constexpr Module kModulesPublication[] = {
    {"BufferRequetesTavelin", InitialiserBufferRequetesTavelin, FinaliserBufferRequetesTavelin},
    {"SelectionInternet", InitialiserSelectionInternet, FinaliserSelectionInternet},
    {"PagesCochesInternet", [] {}, FinaliserPagesCochesInternet},
    {"FichesPublicationInternet", [] {}, FinaliserFichesPublicationInternet},
};
} // namespace

ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
