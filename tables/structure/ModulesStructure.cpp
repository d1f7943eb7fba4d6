#include "tables/structure/ModulesStructure.h"

#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TextesClasses.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/structure/TvlJoursFeries.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"

namespace tvl {

namespace {
constexpr Module kModulesStructure[] = {
    {"JoursFeries", InitialiserJoursFeries, FinaliserJoursFeries},
    {"Filieres", InitialiserFilieres, FinaliserFilieres},
    {"Mefs", InitialiserMefs, FinaliserMefs},
    {"Classes", InitialiserClasses, FinaliserClasses},
    {"Periodes", InitialiserPeriodes, FinaliserPeriodes},
    {"CalendrierPeriodes", InitialiserCalendrierPeriodes, FinaliserCalendrierPeriodes},
    {"SelectionPeriodes", InitialiserSelectionPeriodes, FinaliserSelectionPeriodes},
    {"TextesClasses", InitialiserTextesClasses, FinaliserTextesClasses},
    {"RelationsPeriodeNiveau", InitialiserRelationsPeriodeNiveau, FinaliserRelationsPeriodeNiveau},
};
} // namespace

ListeModules ModulesStructure() { return kModulesStructure; }

} // namespace tvl
