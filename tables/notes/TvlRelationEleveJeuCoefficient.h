#pragma once
// The pupil/set links: the coefficient set a pupil follows, at most one per period (period 1 for
// the ordinary periods, or a special period). The averages ask JeuCoefficientsDeEleve (current
// pupil) or JeuCoefficientsDeEleveDonne (a pupil's record number) for the set whose general
// coefficients weigh the pupil's general average. The unit announces created, modified and deleted
// through the common path of TUniteTable.
#include <cstddef>
#include <cstdint>

#include "foundation/LongSet.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RelationEleveJeu {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve;   // record number of the pupil
    uint32_t Jeu;     // record number of the set
    uint32_t Periode; // 1 or a special period's handle
};
static_assert(sizeof(RelationEleveJeu) == 20 && offsetof(RelationEleveJeu, Periode) == 16);

constexpr uint32_t CM_CREER_RELATIONS_ELEVE_JEUCOEFFICIENT_PAR_DEFAUT = 0x80300000;
constexpr uint32_t CM_CREER_RELATION_ELEVE_JEUCOEFFICIENT = 0x80300100;
constexpr uint32_t CM_MODIFIER_RELATION_ELEVE_JEUCOEFFICIENT = 0x80300200;
constexpr uint32_t CM_MODIFIER_RELATION_ELEVE_JEUCOEFFICIENT_DU_TABLEAU = 0x80300201;
constexpr uint32_t CM_SUPPRIMER_RELATION_ELEVE_JEUCOEFFICIENT = 0x80300300;

TVL_DECLARER_UNITE(RelationEleveJeu, RelationsEleveJeu, RelationEleveJeuCourante)

void RelationsEleveJeuViderBuffer();
bool RelationsEleveJeuChercherParPlace(int32_t place);
uint32_t RelationsEleveJeuNombre();
uint32_t RelationsEleveJeuTailleDisque(uint32_t nombre);
void RelationsEleveJeuAjusterCompteur();

// False, the counter unchanged, for a missing pupil, a set or period not given or missing (period 1
// always exists), or a second link of the pupil for the period.
bool RelationEleveJeuCreer(uint32_t eleve, uint32_t jeu, uint32_t periode);
// The current link takes the record's pupil, set and period (slot and ident kept).
bool RelationEleveJeuModifier(const RelationEleveJeu& r);
// Deletes the current link. Always False (a walk's routine).
bool RelationEleveJeuSupprimer(void* donnees = nullptr);
// Positions the table on the current pupil's link for the period, as given.
bool RelationEleveJeuChercher(uint32_t periode);

// The current pupil's set for the period, 0 when none: the handles 1 to 6 count as 1, 0 stays 0.
uint32_t JeuCoefficientsDeEleve(uint32_t periode);
// The same for a pupil given by record number; every cursor kept.
uint32_t JeuCoefficientsDeEleveDonne(uint32_t eleve, uint32_t periode);
// Attaches the current pupil to the set for the period (normalised), or detaches him when the set
// is 0. False when nothing was done: detaching a pupil without set, or a refused link.
bool EleveAffecterJeu(uint32_t jeu, uint32_t periode);
// EleveAffecterJeu for each pupil of the set (record numbers), under one command and one bracket;
// on return the set holds the pupils changed. Nothing when the set of pupils is empty or the
// coefficient set is given and missing.
void ElevesAffecterJeu(LongSet& eleves, uint32_t jeu, uint32_t periode);

// Walks with the usual contract. The current pupil's links are listed first, so the routine may
// delete the link; those of the periods table's current period, and of the current set.
using RappelRelationEleveJeu = bool (*)(void* donnees);
bool EleveParcourirRelationsJeu(RappelRelationEleveJeu rappel, void* donnees);
bool PeriodeParcourirRelationsJeu(RappelRelationEleveJeu rappel, void* donnees);
bool JeuParcourirRelationsEleves(RappelRelationEleveJeu rappel, void* donnees);
bool EleveParcourirRelationsJeuDe(uint32_t eleve, RappelRelationEleveJeu rappel, void* donnees);
bool PeriodeParcourirRelationsJeuDe(uint32_t periode, RappelRelationEleveJeu rappel, void* donnees);
bool JeuParcourirRelationsElevesDe(uint32_t jeu, RappelRelationEleveJeu rappel, void* donnees);

} // namespace tvl
