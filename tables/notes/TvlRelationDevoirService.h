#pragma once
// The links of each test (an assessment with marks) to the teaching services it belongs to, with
// its main period and an optional second period in which it also counts. Every computation over
// the tests of a service goes through PourChaqueDevoirDuService, which passes each test once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/NotesPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"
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

TVL_DECLARER_UNITE(RelationDevoirService, RelationsDevoirService, RelationDevoirServiceCourante)
void CreerRelationsDevoirServiceParDefaut();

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
// With `periodes`, only the tests in its selection.
bool PourChaqueDevoirDuService(RappelRelationDevoirService rappel, void* donnees, bool avecSousServices, bool avecRattaches,
                               bool chaqueLien, bool sauterClotures, const EtatAffichagePeriodes* periodes,
                               const LongSet* professeurs);
bool ServiceADevoirsDansPeriode();
bool PeriodeUtiliseeParRelationsDevoirService(uint32_t periode);
// Bit 1: the test is locked; bit 2: one of its links has a period whose marks are closed.
uint32_t EtatModificationDevoir(uint32_t devoir);
// The same for the marks of a pupil of that class: only the links of his class's services, or of
// groups' services, count for bit 2.
uint32_t EtatModificationDevoirPourClasse(uint32_t devoir, uint32_t classe);
bool DevoirModifiable(uint32_t devoir);
bool ServiceADevoirs();
// Whether the active flag of the current service's link of the current period may change.
bool PeutChangerPeriodeActiveService();

// The test's own service when it has a link to it, else its first ordinary linked service (the
// group's service for a class-and-group one), else its own service; 0 for none.
uint32_t ServiceDuDevoir();
uint32_t ServiceDuDevoirDonne(uint32_t devoir);
// Positions the table on the current test's link whose service has the class.
bool RelationDevoirServiceDeClasse(uint32_t classe);
// The test's link whose service is of the pupil's class on the test's date: positions the links and
// the services on it; the second moves the services alone.
bool LienDevoirServiceDeLEleve(uint32_t eleve, uint32_t devoir);
bool ServiceChercherPourEleveEtDevoir(uint32_t eleve, uint32_t devoir);
// The period-service link of that link's main period and service.
bool ChercherRelationPeriodeServiceDuDevoir(uint32_t classe);
bool PeriodesDevoirActivesPourService();
bool ServiceADevoirsDansPeriodeCloturee(uint32_t service);
// Moves a modifiable test to another service whose periods hold every period of its links.
void ChangerServiceDevoir(const EtatAffichagePeriodes& periodes, uint32_t devoir, uint32_t service);
void ChangerServiceDevoirs(const EtatAffichagePeriodes& periodes, const std::vector<uint32_t>& devoirs, uint32_t service);
// The service that receives a test read from a teacher's file (the services cursor may move).
uint32_t ServicePourDevoirTransfere(const EtatAffichagePeriodes& periodes, uint32_t service, uint32_t deja);
// Walk callback: the current link's periods replaced by those of the scheme holding the test's date.
bool AdapterPeriodesRelationDevoirServiceAuGenre(uint8_t genre);
// The current test's links to ordinary services, as the period selection reads them; its date.
std::vector<LienDevoir> LiensDuDevoirCourant();
double DateDuDevoirCourant();
void RelationsDevoirServiceVerifier();
void RelationsDevoirServiceReparer();

// Walk callbacks over a test's links adding to the LongSet given as data: the main and secondary
// periods (each when set), the link's Ident, the main period and the secondary when set, the main
// period alone, the secondary alone when set.
bool CollecterPeriodesRelationDevoirService(void* ensemble);
bool CollecterIdentsRelationDevoirService(void* ensemble);
bool CollecterPeriodePrincipaleEtSecondaireRelationDevoirService(void* ensemble);
bool CollecterPeriodePrincipaleRelationDevoirService(void* ensemble);
bool CollecterPeriodeSecondaireRelationDevoirService(void* ensemble);

// Counts over the walk of the current service's tests, each test once; the pupil ones for the
// current pupil and the selection given.
uint32_t CompterDevoirsDuService(bool avecSous, bool avecRattaches, bool sauterClotures, const LongSet* professeurs);
uint32_t CompterDevoirsDuServiceDansPeriode(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches, const LongSet* professeurs);
// The same for a service given (its sub-services' tests with it), every cursor kept.
uint32_t CompterDevoirsDeServiceDansPeriode(const EtatAffichagePeriodes& periodes, uint32_t service);
uint32_t CompterDevoirsNotesEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches, const LongSet* professeurs, uint32_t classe);
uint32_t CompterDevoirsAvecNoteEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches);
uint32_t CompterDevoirsNotesNumeriquesEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches);
uint32_t CompterDevoirsAbsentEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches);
uint32_t CompterDevoirsDispenseEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches);
uint32_t CompterDevoirsNonNoteEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches);
uint32_t CompterDevoirsInaptEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches);
uint32_t CompterDevoirsNonRenduEleveDuService(const EtatAffichagePeriodes& periodes, bool avecSous, bool avecRattaches);
uint32_t CompterDevoirsConcernantEleve(const EtatAffichagePeriodes& periodes, bool avecSous, const LongSet* professeurs);

} // namespace tvl
