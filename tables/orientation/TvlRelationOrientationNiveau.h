#pragma once
// Which orientations are offered after which level, and with which nature: a level is linked at
// most once to an orientation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/UniteTable.h"

namespace tvl {

struct RelationOrientationNiveau {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Niveau; // record numbers, 0: none
    uint32_t Orientation;
    uint32_t Nature;
};
static_assert(sizeof(RelationOrientationNiveau) == 20);

constexpr uint32_t kTailleRelationOrientationNiveauDisque = 16;
constexpr uint32_t CM_CREER_RELATIONORIENTATIONNIVEAU = 0x804E0100;
constexpr uint32_t CM_MODIFIER_RELATIONORIENTATIONNIVEAU = 0x804E0200;
constexpr uint32_t CM_SUPPRIMER_RELATIONORIENTATIONNIVEAU = 0x804E0300;

TVL_DECLARER_UNITE(RelationOrientationNiveau, RelationsOrientationNiveau, RelationOrientationNiveauCourante)

using RappelRelationOrientationNiveau = bool (*)(void* donnees);

// Only when the orientation and the level exist and the nature exists or is 0.
bool RelationsOrientationNiveauCreer(uint32_t orientation, uint32_t niveau, uint32_t nature);
void RelationsOrientationNiveauAffecter(uint32_t orientation, uint32_t niveau, uint32_t nature);
bool RelationsOrientationNiveauModifier(const RelationOrientationNiveau& r);
void RelationsOrientationNiveauSupprimer();
bool RelationsOrientationNiveauTrouver(uint32_t orientation, uint32_t niveau);
// The link of the current level with that orientation.
bool NiveauTrouverOrientation(uint32_t orientation);
// The links of the current level, the orientations table on each link's orientation.
bool NiveauParcourirOrientations(RappelRelationOrientationNiveau rappel, void* donnees);
// The links of the current orientation, the levels table on each link's level.
bool OrientationParcourirNiveaux(RappelRelationOrientationNiveau rappel, void* donnees);
bool NiveauAllerAOrientation(uint32_t n);
// Every link of the current level goes to the given level.
void NiveauDeplacerOrientations(uint32_t niveau);
void RelationsOrientationNiveauLibelleNature(uint32_t orientation, uint32_t niveau, std::string& texte);
// A pupil of a class of the link's level (the levels table on it) has a wish for its orientation.
bool RelationsOrientationNiveauEstUtilisee();
// An orientation-level link has the current nature.
bool NaturesEstUtilisee();
bool RelationsOrientationNiveauParcourir(RappelRelationOrientationNiveau rappel, void* donnees);

} // namespace tvl
