#include "tables/orientation/ModulesOrientation.h"

#include <string>

#include "tables/EtatBase.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlLV1.h"
#include "tables/orientation/TvlModeleOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/orientation/TvlRelationsEtablissementAccueil.h"
#include "tables/orientation/TvlZone.h"

namespace tvl {

// What the wishes and the report cards read of the orientations.
void InstallerOrientationDonnees() {
    OrientationDonnees.LibelleOrientation = [](uint32_t orientation) {
        std::string code;
        OrientationCodeDe(orientation, code);
        return code;
    };
}

namespace {

void RetirerOrientationDonnees() { OrientationDonnees.LibelleOrientation = OrientationPourDonnees().LibelleOrientation; }

constexpr Module kModulesOrientation[] = {
    {"Orientations", InitialiserOrientations, FinaliserOrientations},
    {"Natures", InitialiserNatures, FinaliserNatures},
    {"RelationsOrientationNiveau", InitialiserRelationsOrientationNiveau, FinaliserRelationsOrientationNiveau},
    {"ModelesOrientation", InitialiserModelesOrientation, FinaliserModelesOrientation},
    {"Zones", InitialiserZones, FinaliserZones},
    {"LV1s", InitialiserLV1s, FinaliserLV1s},
    {"EtablissementsAccueil", InitialiserEtablissementsAccueil, FinaliserEtablissementsAccueil},
    {"RelationsEtablissementAccueilLV1", InitialiserRelationsEtablissementAccueilLV1, FinaliserRelationsEtablissementAccueilLV1},
    {"RelationsOrientationEtablissementAccueil", InitialiserRelationsOrientationEtablissementAccueil,
     FinaliserRelationsOrientationEtablissementAccueil},
    {"OrientationDonnees", InstallerOrientationDonnees, RetirerOrientationDonnees},
};

// The links whose end a load left at 0 go, each through its table's deletion: the languages'
// links on a base older than 8.0.0.12 or when the repairs are asked, the orientations' when they
// are asked.
constexpr PasseChargement kPassesOrientation[] = {
    {MomentChargement::Verification, EtapeChargement::ReferencesOrientationReparer, [](const ContexteChargement& contexte) {
         if (contexte.AutreBase) return;
         if (EstVersionFichierAnterieure(8, 0, 0, 12) || contexte.Reparation) RelationsEtablissementAccueilLV1Reparer();
         if (contexte.Reparation) RelationsOrientationEtablissementAccueilReparer();
     }},
};

} // namespace

ListeModules ModulesOrientation() { return kModulesOrientation; }

ListePasses PassesOrientation() { return kPassesOrientation; }

} // namespace tvl
