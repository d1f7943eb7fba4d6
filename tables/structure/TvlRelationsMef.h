#pragma once
// The training modules a class prepares (class-module links) and the modules a subject is tied to,
// with a one-byte value (subject-module links, to which teaching services refer). Subject-module
// links come with the base file; apart from the merge of another base, nothing creates them.
#include <cstdint>

#include "tables/UniteTable.h"

namespace tvl {

struct RelationClasseMef {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Classe;
    uint32_t Mef;
};
static_assert(sizeof(RelationClasseMef) == 16);

struct RelationMatiereMef {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Matiere;
    uint32_t Mef;
    uint8_t Valeur; // part of the unique key
    uint8_t Remplissage[3];
};
static_assert(sizeof(RelationMatiereMef) == 20 && offsetof(RelationMatiereMef, Valeur) == 16);

constexpr uint32_t CM_CREER_RELATIONS_CLASSE_MEF_PAR_DEFAUT = 0x801D0000;
constexpr uint32_t CM_CREER_RELATION_CLASSE_MEF = 0x801D0100;
constexpr uint32_t CM_MODIFIER_RELATION_CLASSE_MEF = 0x801D0200;
constexpr uint32_t CM_SUPPRIMER_RELATION_CLASSE_MEF = 0x801D0300;
constexpr uint32_t CM_CREER_RELATIONS_MATIERE_MEF_PAR_DEFAUT = 0x801E0000;
constexpr uint32_t CM_CREER_RELATION_MATIERE_MEF = 0x801E0100;
constexpr uint32_t CM_MODIFIER_RELATION_MATIERE_MEF = 0x801E0200;
constexpr uint32_t CM_SUPPRIMER_RELATION_MATIERE_MEF = 0x801E0300;

TUniteTable& UniteRelationsClasseMef();
TUniteTable& UniteRelationsMatiereMef();
RelationClasseMef& RelationClasseMefCourante();
TVL_UNITE_DU_RECORD(RelationClasseMef, UniteRelationsClasseMef)
RelationMatiereMef& RelationMatiereMefCourante();
TVL_UNITE_DU_RECORD(RelationMatiereMef, UniteRelationsMatiereMef)
TVL_DECLARER_FAMILLE(RelationsClasseMef)
TVL_DECLARER_FAMILLE(RelationsMatiereMef)
void RelationsClasseMefCreerParDefaut();
void RelationsMatiereMefCreerParDefaut();

bool CreerRelationClasseMef(uint32_t classe, uint32_t mef);
// Always False, so that it may serve as a walk action.
bool SupprimerRelationClasseMefCourante();
// The class's link with the lowest module record number; 0 for none.
uint32_t MefDeClasse(uint32_t classe);
using RappelRelationMef = bool (*)(void* donnees);
bool ClasseCouranteParcourirMefs(RappelRelationMef action, void* donnees);
bool MefCourantParcourirClasses(RappelRelationMef action, void* donnees);

bool CreerRelationMatiereMef(uint32_t matiere, uint32_t mef, uint8_t valeur);
// Every service naming the link loses it first. Always False.
bool SupprimerRelationMatiereMefCourante();
bool MefCourantParcourirMatieres(RappelRelationMef action, void* donnees);

// The modules' questions about their links, answered by these tables on the modules' record events
// (subscriber kAbonneRelationsMef; installing again replaces them).
inline constexpr const char* kAbonneRelationsMef = "RelationsMef";
void InstallerReponsesRelationsMef();
void InitialiserRelationsMef();
void FinaliserRelationsMef();

} // namespace tvl
