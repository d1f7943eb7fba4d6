#include "tables/ModulesTables.h"

// The one source that names every subject, in the room above them all: no room includes a higher one
// to be started or loaded.

#include <algorithm>
#include <vector>

#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EcnDonnee.h"
#include "tables/ElementsImport.h"
#include "tables/EtatBase.h"
#include "tables/ImportsPourDonnees.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/TvlChainesTexte.h"
#include "tables/TvlInformationBase.h"
#include "tables/UniteTable.h"
#include "tables/communication/ModulesCommunicationTables.h"
#include "tables/emploidutemps/ModulesEmploiDuTemps.h"
#include "tables/notes/ModulesNotes.h"
#include "tables/orientation/ModulesOrientation.h"
#include "tables/personnes/ModulesPersonnes.h"
#include "tables/services/ModulesServices.h"
#include "tables/structure/ModulesStructure.h"
#include "tables/utilisateurs/ModulesUtilisateurs.h"
#include "tables/viescolaire/ModulesVieScolaire.h"
#include "tables/web/ModulesWeb.h"

namespace tvl {

namespace {
// The hooks the tables consume are put back at the end, never at the start: a provider of this
// layer that starts earlier would lose its install.
void FinaliserCrochets() {
    ReinitialiserCrochetsTables();
    ReinitialiserReseauTables();
    ResultatsDonnees = {};
    ImportsDonnees = {};
}

// The catalogue comes before the units, which register themselves into it as they start.
constexpr Module kCommuns[] = {
    {"CrochetsTables", ReinitialiserEtatBase, FinaliserCrochets},
    {"CatalogueTables", InitialiserCatalogueTables, FinaliserCatalogueTables},
    {"ChainesTexte", InitialiserChainesTexte, FinaliserChainesTexte},
    {"InformationsBase", InitialiserInformationsBase, FinaliserInformationsBase},
    {"StockagesImport", InitialiserStockagesImport, FinaliserStockagesImport},
    {"ElementsImport", InitialiserElementsImport, FinaliserElementsImport},
};
} // namespace

// Each subject folder lists its own units. A unit finds its neighbours by tag when it first needs
// them, so the folders' order only matters for the hooks: a folder that consumes another's answers
// comes after it (the averages, last of the marks, read every other folder's).
ListeModules ModulesTables() {
    static const std::vector<Module> tous = [] {
        std::vector<Module> v(std::begin(kCommuns), std::end(kCommuns));
        for (ListeModules l : {ModulesUtilisateurs(), ModulesWeb(), ModulesStructure(), ModulesPersonnes(),
                               ModulesServices(), ModulesLiensPeriodes(), ModulesVieScolaire(), ModulesEmploiDuTemps(),
                               ModulesNotes(), ModulesOrientation(), ModulesCommunicationTables()})
            v.insert(v.end(), l.begin(), l.end());
        return v;
    }();
    return tous;
}

const std::vector<PasseChargement>& PassesChargement() {
    static const std::vector<PasseChargement> toutes = [] {
        std::vector<PasseChargement> v;
        for (ListePasses l : {PassesUtilisateurs(), PassesWeb(), PassesStructure(), PassesPersonnes(), PassesServices(),
                              PassesVieScolaire(), PassesEmploiDuTemps(), PassesNotes(), PassesOrientation(), PassesCommunicationTables()})
            v.insert(v.end(), l.begin(), l.end());
        std::stable_sort(v.begin(), v.end(), [](const PasseChargement& a, const PasseChargement& b) { return a.Rang < b.Rang; });
        return v;
    }();
    return toutes;
}

} // namespace tvl
