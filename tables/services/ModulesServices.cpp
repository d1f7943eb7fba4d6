#include "tables/services/ModulesServices.h"

#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/services/UnitesLiensPeriodes.h"
#include "tables/services/UnitesServices.h"

namespace tvl {

namespace {
constexpr Module kModulesServices[] = {
    {"SurMatieres", InitialiserSurMatieres, FinaliserSurMatieres},
    {"Matieres", InitialiserMatieres, FinaliserMatieres},
    {"CorrespondancesMetaMatiere", InitialiserCorrespondancesMetaMatiere, FinaliserCorrespondancesMetaMatiere},
    {"UnitesServices", InitialiserUnitesServices, FinaliserUnitesServices},
    {"LiensPeriodes", InitialiserUnitesLiensPeriodes, FinaliserUnitesLiensPeriodes},
};
} // namespace

ListeModules ModulesServices() { return kModulesServices; }

} // namespace tvl
