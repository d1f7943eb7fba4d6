#include "tables/orientation/ModulesOrientation.h"

#include <string>

#include "tables/OrientationPourDonnees.h"
#include "tables/orientation/TvlModeleOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"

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
    {"OrientationDonnees", InstallerOrientationDonnees, RetirerOrientationDonnees},
};

} // namespace

ListeModules ModulesOrientation() { return kModulesOrientation; }

} // namespace tvl
