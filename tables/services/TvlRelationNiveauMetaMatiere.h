#pragma once
// The reference subjects of each level: one link per (level, reference subject) pair, with its
// display order within the level and whether it is shown.
#include <cstdint>
#include <vector>

#include "tables/UniteTable.h"

namespace tvl {

struct RelationNiveauMetaMatiere {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Niveau;      // record number of the level
    uint32_t MetaMatiere; // record number of the reference subject
    int32_t Ordre;
    uint8_t Affichee;
    uint8_t Remplissage[3];
};
static_assert(sizeof(RelationNiveauMetaMatiere) == 24 && offsetof(RelationNiveauMetaMatiere, Niveau) == 8 &&
              offsetof(RelationNiveauMetaMatiere, Ordre) == 16 && offsetof(RelationNiveauMetaMatiere, Affichee) == 20);

constexpr uint32_t CM_CREER_RELATION_NIVEAU_METAMATIERE = 0x80190100;
constexpr uint32_t CM_MODIFIER_RELATION_NIVEAU_METAMATIERE = 0x80190200;
constexpr uint32_t CM_MODIFIER_ORDRE_RELATION_NIVEAU_METAMATIERE = 0x80190201;
constexpr uint32_t CM_MODIFIER_AFFICHAGE_RELATION_NIVEAU_METAMATIERE = 0x80190202;
constexpr uint32_t CM_SUPPRIMER_RELATION_NIVEAU_METAMATIERE = 0x80190300;

TVL_DECLARER_UNITE(RelationNiveauMetaMatiere, RelationsNiveauMetaMatiere, RelationNiveauMetaMatiereCourante)

// Links the level to the reference subject (record numbers), shown, last of the shown links;
// False for a pair already linked or a record that does not exist. The new link is current.
bool CreerRelationNiveauMetaMatiere(uint32_t niveau, uint32_t metaMatiere);
bool RelationNiveauMetaMatiereCreer(uint32_t niveau, uint32_t metaMatiere);
bool RelationNiveauMetaMatiereTrouver(uint32_t niveau, uint32_t metaMatiere);
void SupprimerRelationNiveauMetaMatiere();
bool RelationNiveauMetaMatiereModifierOrdre(int32_t ordre);
bool RelationNiveauMetaMatiereModifierAffichage(bool affichee);
// The links of the level numbered 1, 2, 3... in their display order.
void NiveauRenumeroterMetaMatieres(uint32_t niveau);

using RappelNiveauMetaMatieres = bool (*)(void* donnees);
// The reference subjects of the current level, the shown ones first, each part in display order,
// each made current with its link; cursors kept.
bool NiveauParcourirMetaMatieres(RappelNiveauMetaMatieres rappel, void* donnees);
// The links (record numbers) of a level in display order.
std::vector<uint32_t> NiveauLiensEnOrdre(uint32_t niveau);
uint32_t NiveauCompterMetaMatieres(uint32_t niveau);
uint32_t NiveauCompterMetaMatieresAffichees(uint32_t niveau);
void NiveauCollecterMetaMatieresAffichees(uint32_t niveau, std::vector<uint32_t>& metaMatieres);

// For the deletions of levels and reference subjects, inside their brackets.
void SupprimerRelationsNiveauMetaMatiereDuNiveau(uint32_t niveau);
void SupprimerRelationsNiveauMetaMatiereDeLaMetaMatiere(uint32_t metaMatiere);
bool MetaMatiereALiensNiveau(uint32_t metaMatiere);

} // namespace tvl
