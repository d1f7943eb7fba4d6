#include "tables/ModulesTables.h"

#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/TvlActeursDossier.h"
#include "tables/TvlAutorisationsProf.h"
#include "tables/TvlCategories.h"
#include "tables/TvlChainesTexte.h"
#include "tables/TvlChoixReponse.h"
#include "tables/TvlClasses.h"
#include "tables/TvlCorrespondanceMetaMatiere.h"
#include "tables/TvlEleves.h"
#include "tables/TvlEnumerations.h"
#include "tables/TvlEvenements.h"
#include "tables/TvlFonctions.h"
#include "tables/TvlJoursFeries.h"
#include "tables/TvlMatieres.h"
#include "tables/TvlRelationsInternet.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {
void InitialiserCrochets() {
    ReinitialiserCrochetsTables();
    ReinitialiserReseauTables();
}

// The catalogue comes before the units, which register themselves into it as they start; the
// relations of the agenda name the events table, so they come after it.
constexpr Module kModules[] = {
    {"CrochetsTables", InitialiserCrochets, InitialiserCrochets},
    {"CatalogueTables", InitialiserCatalogueTables, FinaliserCatalogueTables},
    {"ActeursDossier", InitialiserActeursDossier, FinaliserActeursDossier},
    {"Fonctions", InitialiserFonctions, FinaliserFonctions},
    {"ChainesTexte", InitialiserChainesTexte, FinaliserChainesTexte},
    {"AutorisationsProf", InitialiserAutorisationsProf, FinaliserAutorisationsProf},
    {"Enumerations", InitialiserEnumerations, FinaliserEnumerations},
    {"Evenements", InitialiserEvenements, FinaliserEvenements},
    {"RelationsInternet", InitialiserRelationsInternet, FinaliserRelationsInternet},
    {"Categories", InitialiserCategories, FinaliserCategories},
    {"ChoixReponse", InitialiserChoixReponse, FinaliserChoixReponse},
    {"JoursFeries", InitialiserJoursFeries, FinaliserJoursFeries},
    {"Classes", InitialiserClasses, FinaliserClasses},
    {"Matieres", InitialiserMatieres, FinaliserMatieres},
    {"CorrespondancesMetaMatiere", InitialiserCorrespondancesMetaMatiere, FinaliserCorrespondancesMetaMatiere},
    {"Eleves", InitialiserEleves, FinaliserEleves},
};
} // namespace

ListeModules ModulesTables() { return kModules; }

} // namespace tvl
