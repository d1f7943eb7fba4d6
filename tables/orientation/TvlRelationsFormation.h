#pragma once
// A speciality's options, the establishments that offer a speciality, and the establishments that
// offer an option of a speciality (a link on the speciality-option link).
#include <cstdint>

#include "tables/UniteTable.h"
#include "tables/orientation/LiensOrientation.h"

namespace tvl {

struct RelationSpecialiteOption {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Specialite; // record numbers, 0: none
    uint32_t Option;
};
struct RelationSpecialiteEtablissementAccueil {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Specialite;
    uint32_t EtablissementAccueil;
};
struct RelationOptionEtablissementAccueil {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t RelationSpecialiteOption;
    uint32_t EtablissementAccueil;
};

constexpr uint32_t CM_SUPPRIMER_RELATIONSPECIALITEOPTION = 0x805A0300;
constexpr uint32_t CM_SUPPRIMER_RELATIONSPECIALITEETABLISSEMENTACCUEIL = 0x80590300;
constexpr uint32_t CM_SUPPRIMER_RELATIONOPTIONETABLISSEMENTACCUEIL = 0x805B0300;

TVL_DECLARER_UNITE(RelationSpecialiteOption, RelationsSpecialiteOption, RelationSpecialiteOptionCourante)
TVL_DECLARER_UNITE(RelationSpecialiteEtablissementAccueil, RelationsSpecialiteEtablissementAccueil,
                   RelationSpecialiteEtablissementAccueilCourante)
TVL_DECLARER_UNITE(RelationOptionEtablissementAccueil, RelationsOptionEtablissementAccueil, RelationOptionEtablissementAccueilCourante)

// Speciality-option links: the ends are not looked at.
bool RelationsSpecialiteOptionCreer(uint32_t option, uint32_t specialite);
bool RelationsSpecialiteOptionCreerEntreCourants();
// The current link, with the establishments' offers of it.
void RelationsSpecialiteOptionSupprimer();
bool RelationsSpecialiteOptionEstUtilisee();
bool RelationsSpecialiteOptionParcourir(RappelLienOrientation rappel, void* donnees);
bool SpecialiteParcourirOptions(RappelLienOrientation rappel, void* donnees);
bool OptionParcourirSpecialites(RappelLienOrientation rappel, void* donnees);
uint32_t SpecialiteCompterOptions();
// Goes back to the link that was current when the speciality has no such option.
bool SpecialiteTrouverOption(uint32_t option);
bool SpecialiteAllerAOption(uint32_t n);
// Links without their speciality or their option go (counted, not reported).
uint32_t RelationsSpecialiteOptionReparer();

// Speciality-establishment links: only between records that exist.
bool RelationsSpecialiteEtablissementAccueilCreer(uint32_t specialite, uint32_t etablissement);
bool RelationsSpecialiteEtablissementAccueilCreerEntreCourants();
// The current link, with the establishment's offers of the speciality's options.
void RelationsSpecialiteEtablissementAccueilSupprimer();
bool RelationsSpecialiteEtablissementAccueilEstUtilisee();
bool EtablissementAccueilTrouverSpecialite(uint32_t specialite);
bool SpecialiteParcourirEtablissementsAccueil(RappelLienOrientation rappel, void* donnees);
bool EtablissementAccueilParcourirSpecialites(RappelLienOrientation rappel, void* donnees);

// An establishment's offer of a speciality-option link: only when both exist.
bool RelationsOptionEtablissementAccueilCreer(uint32_t relation, uint32_t etablissement);
bool RelationsOptionEtablissementAccueilCreerEntreCourants();
void RelationsOptionEtablissementAccueilSupprimer();
bool RelationsOptionEtablissementAccueilEstUtilisee();
bool RelationSpecialiteOptionParcourirEtablissementsAccueil(RappelLienOrientation rappel, void* donnees);
// The speciality-option links the current establishment offers, that table on each link and the
// options table on its option.
bool EtablissementAccueilParcourirOptions(RappelLienOrientation rappel, void* donnees);
bool EtablissementAccueilTrouverOption(uint32_t relation);

} // namespace tvl
