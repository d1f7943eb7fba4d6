#pragma once
// The links of each test (an assessment with marks) to the teaching services it belongs to, with
// its main period and an optional second period in which it also counts. Every computation over
// the tests of a service goes through PourChaqueDevoirDuService, which passes each test once.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LongSet.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RelationDevoirService {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Devoir;
    uint32_t Service;
    uint32_t PeriodePrincipale;
    uint32_t PeriodeSecondaire; // 0 none
};
static_assert(sizeof(RelationDevoirService) == 24);

constexpr uint32_t CM_CREER_RELATIONS_DEVOIR_SERVICE_PAR_DEFAUT = 0x80350000;
constexpr uint32_t CM_CREER_RELATION_DEVOIR_SERVICE = 0x80350100;
constexpr uint32_t CM_MODIFIER_RELATION_DEVOIR_SERVICE = 0x80350200;
constexpr uint32_t CM_MODIFIER_PERIODE_PRINCIPALE_RELATION_DEVOIR_SERVICE = 0x80350201;
constexpr uint32_t CM_MODIFIER_PERIODE_SECONDAIRE_RELATION_DEVOIR_SERVICE = 0x80350202;
constexpr uint32_t CM_MODIFIER_NUMERO_SERVICE_RELATION_DEVOIR_SERVICE = 0x80350203;
constexpr uint32_t CM_DETRUIRE_RELATION_DEVOIR_SERVICE = 0x80350300;

// What the links need of the tests table and of the application, installed by them. Unset: a test
// is neither locked nor excluded, deleting marks does nothing, and no message is shown.
struct DevoirsPourRelations {
    std::function<bool(uint32_t devoir)> Verrouille;
    std::function<bool(uint32_t devoir)> Exclu;
    std::function<void(uint32_t devoir, uint32_t classe)> SupprimerNotesDevoirPourClasse;
    std::function<void(const std::string& texte)> Informer;
};
extern DevoirsPourRelations DevoirsRelations;

TUniteTable& UniteRelationsDevoirService();
DescriptionTable DescriptionRelationsDevoirService();
RelationDevoirService& RelationDevoirServiceCourante();
void RelationsDevoirServiceInitialiserEnregistrement(RelationDevoirService& r);
void CreerRelationsDevoirServiceParDefaut();
TVL_DECLARER_FAMILLE(RelationsDevoirService)

bool CreerRelationDevoirService(uint32_t devoir, uint32_t service, uint32_t principale, uint32_t secondaire);
bool ModifierRelationDevoirService(const RelationDevoirService& r);
bool ModifierPeriodePrincipaleRelationDevoirService(uint32_t periode);
bool ModifierPeriodeSecondaireRelationDevoirService(uint32_t periode);
bool ModifierServiceRelationDevoirService(uint32_t service);
bool AffecterPeriodePrincipaleRelationDevoirService(uint32_t periode);
// Refused, with its message, when the period is the link's main period.
bool AffecterPeriodeSecondaireRelationDevoirService(uint32_t periode);
void SupprimerRelationDevoirService();
void SupprimerRelationDevoirServiceEtNotes();
bool SupprimerRelationDevoirServiceSiOuverte();
void RetirerPeriodeDesRelationsDevoirService(uint32_t periode);
void SupprimerRelationsDevoirServiceDeService(uint32_t service);

bool RelationsDevoirServiceTrouver(uint32_t devoir, uint32_t service);
using RappelRelationDevoirService = bool (*)(void* donnees);
bool PourChaqueRelationDevoirServiceDuDevoir(RappelRelationDevoirService rappel, void* donnees);
uint32_t CompterRelationsDevoirServiceDuDevoir();
bool RelationsDevoirServiceParcourir(RappelRelationDevoirService rappel, void* donnees);
bool DevoirAServiceOrdinaire();
uint32_t PeriodePrincipaleDevoirService(uint32_t devoir, uint32_t service);

// The walk of the current service's tests (see the unit for its rules). `professeurs` may be null.
bool PourChaqueDevoirDuService(RappelRelationDevoirService rappel, void* donnees, bool avecSousServices, bool avecRattaches,
                               bool chaqueLien, bool sauterClotures, bool dansPeriode, const LongSet* professeurs);
bool ServiceADevoirsDansPeriode();
bool ServiceADevoirsDansPeriodeDonnee(uint32_t periode, uint32_t service);
bool PeriodeUtiliseeParRelationsDevoirService(uint32_t periode);
// Bit 1: the test is locked; bit 2: one of its links has a period whose marks are closed.
uint32_t EtatModificationDevoir(uint32_t devoir);
bool DevoirModifiable(uint32_t devoir);
bool ServiceADevoirs();
// Whether the active flag of the current service's link of the current period may change.
bool PeutChangerPeriodeActiveService();

void InitialiserRelationsDevoirService();
void FinaliserRelationsDevoirService();

} // namespace tvl
