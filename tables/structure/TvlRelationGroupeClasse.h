#pragma once
// The classes from which a group of pupils is drawn: one link a (group, class) pair, a relation
// of two members (A the group, B the class) of the relation family.
#include <cstdint>

#include "tables/web/TvlRelationsInternet.h"
#include "tables/UniteTable.h"

namespace tvl {

using RelationGroupeClasse = RelationInternet;

constexpr uint32_t CM_CREER_RELATION_GROUPE_CLASSE = 0x80360100;
constexpr uint32_t CM_SUPPRIMER_RELATION_GROUPE_CLASSE = 0x80360300;

TUniteTable& UniteRelationsGroupeClasse();
RelationGroupeClasse& RelationGroupeClasseCourante();
TVL_UNITE_DU_RECORD(RelationGroupeClasse, UniteRelationsGroupeClasse)
void RelationsGroupeClasseInitialiserEnregistrement(RelationGroupeClasse& r);
TVL_DECLARER_FAMILLE(RelationsGroupeClasse)

bool CreerRelationGroupeClasse(uint32_t classe, uint32_t groupe);
bool CreerRelationGroupeClasseCourante();
void SupprimerRelationGroupeClasse();
void SupprimerRelationGroupeClasseDe(uint32_t classe, uint32_t groupe);
// Every link of the class (of the group), each under its own command.
void SupprimerRelationsGroupeClasseDeClasse(uint32_t classe);
void SupprimerRelationsGroupeClasseDuGroupe(uint32_t groupe);
// The base loader's step: a group with pupils in the year is drawn from no class.
void SupprimerRelationsGroupesAvecEleves();
using RappelGroupeClasse = bool (*)(void* donnees);
bool PourChaqueClasseDuGroupe(RappelGroupeClasse rappel, void* donnees);
bool PourChaqueGroupeDeLaClasse(RappelGroupeClasse rappel, void* donnees);

} // namespace tvl
