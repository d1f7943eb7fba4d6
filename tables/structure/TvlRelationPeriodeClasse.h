#pragma once
// What each class does with each period: the period's weight in the annual average, the rounding
// of its averages, whether its marks and appraisals are closed, its report-card template and the
// day the period ends for the class. Each class also has one link without a period. This table is
// the one answer of the program to "are the marks of this period closed for this class?".
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RelationPeriodeClasse {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Classe;
    uint32_t Periode;  // 0: the class's link without a period
    uint32_t Bulletin; // report-card template, 0 none
    int16_t Coefficient; // 256 = 1.00
    uint8_t Arrondi;
    uint8_t ClotureNote;
    uint8_t ClotureAppr;
    uint8_t Remplissage[7];
    double DateClotureVS;
};
static_assert(sizeof(RelationPeriodeClasse) == 40 && offsetof(RelationPeriodeClasse, Coefficient) == 20 &&
              offsetof(RelationPeriodeClasse, ClotureAppr) == 24 && offsetof(RelationPeriodeClasse, DateClotureVS) == 32);

constexpr uint32_t CM_CREER_RELATIONS_PERIODE_CLASSE_PAR_DEFAUT = 0x80420000;
constexpr uint32_t CM_CREER_RELATION_PERIODE_CLASSE = 0x80420100;
constexpr uint32_t CM_MODIFIER_RELATION_PERIODE_CLASSE = 0x80420200;
constexpr uint32_t CM_MODIFIER_COEFFICIENT_RELATION_PERIODE_CLASSE = 0x80420201;
constexpr uint32_t CM_MODIFIER_ARRONDI_RELATION_PERIODE_CLASSE = 0x80420202;
constexpr uint32_t CM_MODIFIER_CLOTURE_NOTE_RELATION_PERIODE_CLASSE = 0x80420203;
constexpr uint32_t CM_MODIFIER_BULLETIN_RELATION_PERIODE_CLASSE = 0x80420204;
constexpr uint32_t CM_MODIFIER_CLOTURE_NOTE_RELATION_PERIODE_CLASSE_DU_TABLEAU = 0x80420205;
constexpr uint32_t CM_MODIFIER_BULLETIN_RELATION_PERIODE_CLASSE_DU_TABLEAU = 0x80420206;
constexpr uint32_t CM_MODIFIER_CLOTURE_APPR_RELATION_PERIODE_CLASSE = 0x80420207;
constexpr uint32_t CM_MODIFIER_CLOTURE_APPR_RELATION_PERIODE_CLASSE_DU_TABLEAU = 0x80420208;
constexpr uint32_t CM_MODIFIER_DATECLOTUREVS_RELATION_PERIODE_CLASSE = 0x80420209;
constexpr uint32_t CM_MODIFIER_DATECLOTUREVS_RELATION_PERIODE_CLASSE_DU_TABLEAU = 0x8042020a;
constexpr uint32_t CM_MODIFIER_DATECLOTUREVS_RELATION_PERIODE_CLASSE_DU_TABLEAU_PAR_DATECONSEIL = 0x8042020b;
constexpr uint32_t CM_SUPPRIMER_RELATION_PERIODE_CLASSE = 0x80420300;

TVL_DECLARER_UNITE(RelationPeriodeClasse, RelationsPeriodeClasse, RelationPeriodeClasseCourante)
void CreerRelationsPeriodeClasseParDefaut();

// The end date of a standard period that still bears its default name; 0 for any other name.
double DateFinPeriodeStandardParNom(const std::string& nom);

bool CreerRelationPeriodeClasse(uint32_t periode, uint32_t classe);
bool CreerRelationsPeriodeClassePourClasse(uint32_t classe);
bool CreerRelationsPeriodeClassePourPeriode(uint32_t periode);

// Changes of the current link; False when the store refuses the rewrite (nothing journalled).
bool ModifierCoefficientRelationPeriodeClasse(int16_t coefficient);
bool ModifierArrondiRelationPeriodeClasse(uint8_t arrondi);
bool ModifierClotureNoteRelationPeriodeClasse(bool close);
bool ModifierClotureApprRelationPeriodeClasse(bool close);
// False, journalling nothing, when the template is already the link's.
bool ModifierBulletinRelationPeriodeClasse(uint32_t bulletin);
bool ModifierDateClotureVSRelationPeriodeClasse(double date);
void RecalculerDateClotureVSRelationPeriodeClasse();

// Batch forms over a set of link record numbers: on return the set holds exactly the links changed.
void ModifierClotureNoteRelationsPeriodeClasseDuTableau(LongSet& liens, bool close);
void ModifierClotureApprRelationsPeriodeClasseDuTableau(LongSet& liens, bool close);
void ModifierBulletinRelationsPeriodeClasseDuTableau(LongSet& liens, uint32_t bulletin);
void ModifierDateClotureVSRelationsPeriodeClasseDuTableau(LongSet& liens, double date);
void ModifierDateClotureVSRelationsPeriodeClasseParDateConseil(LongSet& liens);
// Standard period 0..4 (the trimesters, then the semesters) whose end moved from one date to another.
void ReporterDateFinPeriodeSurRelationsPeriodeClasse(int numero, double ancienne, double nouvelle);
// A calendar boundary 0..5 moved: the end date of the standard period it closes follows.
void ReporterBorneSurRelationsPeriodeClasse(int indice, double ancienne, double nouvelle);

void SupprimerRelationPeriodeClasse();
void SupprimerRelationsPeriodeClasseDeClasse(uint32_t classe);
void SupprimerRelationsPeriodeClasseDePeriode(uint32_t periode);

bool RelationsPeriodeClasseTrouver(uint32_t classe, uint32_t periode);
bool RelationsPeriodeClasseTrouverPourClasseCourante(uint32_t periode);

// Getters: each answers its default when the link does not exist, and keeps this table's cursor.
uint32_t RecupererBulletinPeriodeClasse(uint32_t periode);
uint32_t RecupererBulletinPeriodeDeClasse(uint32_t classe, uint32_t periode);
int16_t RecupererCoefficientPeriodeClasse(uint32_t classe, uint32_t periode);
uint8_t RecupererArrondiPeriodeClasse(uint32_t classe, uint32_t periode);
bool TesterClotureNotesPeriodeClasse(uint32_t periode, uint32_t classe);
bool TesterClotureAppreciationsPeriodeClasse(uint32_t periode, uint32_t classe);
bool TesterCloturePeriodeClasse(uint32_t periode, uint32_t classe);
double RecupererDateClotureVS(uint32_t classe, uint32_t periode);
bool ClasseAPeriodeClotureeDeSonGenre(uint32_t classe);
bool ClasseAPeriodeCloturee(uint32_t classe);
bool ClasseAPeriodeNonCloturee(uint32_t classe);
void AnnulerArrondisRelationsPeriodeClasse();
bool BulletinUniqueRelationsPeriodeClasse();
uint32_t PeriodeDeRangPourClasse(uint32_t rang);
// The period belongs to the scheme: one of the scheme's periods, or a further period.
bool PeriodeDuGenreClasse(uint32_t periode, uint8_t genre);

using RappelRelationPeriodeClasse = bool (*)(void* donnees);
bool RelationsPeriodeClasseParcourir(RappelRelationPeriodeClasse rappel, void* donnees);
bool PourChaqueRelationPeriodeClasse(RappelRelationPeriodeClasse rappel, void* donnees);
bool PourChaqueRelationPeriodeClasseDePeriode(RappelRelationPeriodeClasse rappel, void* donnees);

// Steps of a load, of the repair after a base is opened and of a change of a class's scheme.
void RelationsPeriodeClassePreparerChargement();
void RelationsPeriodeClasseTerminerChargement();
void RelationsPeriodeClasseVerifier();
void RelationsPeriodeClasseCorrigerBulletinsSelonGenre();
// The link without a period of every class (one that exists stays as it is).
void CreerRelationsSansPeriodeDesClasses();
// Links of a load dropped as a second link of the same class and period.
uint32_t RelationsPeriodeClasseDoublonsEcartes();

} // namespace tvl
