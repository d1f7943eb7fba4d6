#pragma once
// What a receiving establishment is linked to: the languages it teaches and the orientations it
// offers.
#include <cstdint>
#include <functional>
#include <string>

#include "tables/UniteTable.h"
#include "tables/orientation/LiensOrientation.h"

namespace tvl {

struct RelationEtablissementAccueilLV1 {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t EtablissementAccueil; // record numbers, 0: none
    uint32_t LV1;
};
struct RelationOrientationEtablissementAccueil {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Orientation;
    uint32_t EtablissementAccueil;
};

constexpr uint32_t CM_SUPPRIMER_RELATIONETABLISSEMENTACCUEILLV1 = 0x80570300;
constexpr uint32_t CM_SUPPRIMER_RELATIONORIENTATIONETABLISSEMENTACCUEIL = 0x80580300;

TVL_DECLARER_UNITE(RelationEtablissementAccueilLV1, RelationsEtablissementAccueilLV1, RelationEtablissementAccueilLV1Courante)
TVL_DECLARER_UNITE(RelationOrientationEtablissementAccueil, RelationsOrientationEtablissementAccueil,
                   RelationOrientationEtablissementAccueilCourante)

// Establishment-language links: only between records that exist.
bool RelationsEtablissementAccueilLV1Creer(uint32_t etablissement, uint32_t langue);
bool RelationsEtablissementAccueilLV1CreerEntreCourants();
bool RelationsEtablissementAccueilLV1Modifier(const RelationEtablissementAccueilLV1& r);
void RelationsEtablissementAccueilLV1Supprimer();
bool RelationsEtablissementAccueilLV1EstUtilisee();
bool RelationsEtablissementAccueilLV1Parcourir(RappelLienOrientation rappel, void* donnees);
bool EtablissementAccueilParcourirLV1s(RappelLienOrientation rappel, void* donnees);
bool LV1ParcourirEtablissementsAccueil(RappelLienOrientation rappel, void* donnees);
// Leaves the links where they were when the current establishment does not teach that language.
bool EtablissementAccueilTrouverLV1(uint32_t langue);
void EtablissementAccueilLibelleLV1s(std::string& texte);
// Links without a language go (counted, not reported).
uint32_t RelationsEtablissementAccueilLV1Reparer();

// Orientation-establishment links.
bool RelationsOrientationEtablissementAccueilCreer(uint32_t orientation, uint32_t etablissement);
bool RelationsOrientationEtablissementAccueilCreerEntreCourants();
bool RelationsOrientationEtablissementAccueilEstUtilisee();
bool RelationsOrientationEtablissementAccueilParcourir(RappelLienOrientation rappel, void* donnees);
bool EtablissementAccueilParcourirOrientations(RappelLienOrientation rappel, void* donnees);
bool OrientationParcourirEtablissementsAccueil(RappelLienOrientation rappel, void* donnees);
bool OrientationTrouverEtablissementAccueil(uint32_t etablissement);
// The current link, once `avant` has taken what hangs on it inside the link's bracket (the deletion
// itself: CascadesOrientation.h).
void RelationsOrientationEtablissementAccueilSupprimerApres(const std::function<void()>& avant);

} // namespace tvl
