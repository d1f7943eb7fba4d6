#include "web/ModulesPublication.h"

#include "web/BufferRequetesTavelin.h"
#include "web/InternetStyleCaractere.h"
#include "web/InternetTextesInformatifs.h"
#include "web/SelectionCouleurWeb.h"
#include "web/SelectionInternetNiveau.h"

namespace tvl {

namespace {
constexpr Module kModulesPublication[] = {
    {"BufferRequetesTavelin", InitialiserBufferRequetesTavelin, FinaliserBufferRequetesTavelin},
    {"SelectionInternet", InitialiserSelectionInternet, FinaliserSelectionInternet},
    {"SelectionCouleurWeb", nullptr, FinaliserSelectionCouleurWeb},
    {"InternetStyleCaractere", nullptr, FinaliserInternetStyleCaractere},
    {"InternetTextesInformatifs", nullptr, FinaliserInternetTextesInformatifs},
};
} // namespace

ListeModules ModulesPublication() { return kModulesPublication; }

} // namespace tvl
