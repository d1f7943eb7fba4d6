#include "tables/web/ModulesWeb.h"

#include "tables/web/TvlCategories.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlEvenements.h"
#include "tables/web/TvlRelationsInternet.h"

namespace tvl {

namespace {
constexpr Module kModulesWeb[] = {
    {"Evenements", InitialiserEvenements, FinaliserEvenements},
    {"RelationsInternet", InitialiserRelationsInternet, FinaliserRelationsInternet},
    {"Categories", InitialiserCategories, FinaliserCategories},
    {"ChoixReponse", InitialiserChoixReponse, FinaliserChoixReponse},
};
} // namespace

ListeModules ModulesWeb() { return kModulesWeb; }

} // namespace tvl
