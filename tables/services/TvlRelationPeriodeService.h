#pragma once
// How each teaching service is marked in each period: whether the period is active for it, how
// its average is made (by sub-subject, as a bonus, only marks above 10), its coefficient and those
// of its highest and lowest marks, and the rounding of its averages. A service with both a class
// and a group uses the links of its group's service; a main service also has one link without a
// period, which carries its rounding for the year.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/UniteTable.h"

namespace tvl {

struct SelectionPeriode;

struct RelationPeriodeService {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Service;
    uint32_t Periode; // 0: the link without a period
    uint8_t PeriodeActive;
    uint8_t MoyenneParSousMatiere;
    uint8_t AvecBonus;
    uint8_t UniquementNotesSupA10;
    uint8_t RefBulletin;
    uint8_t Remplissage1;
    int16_t CoefficientService; // 256 = 1.00, 0xFFFE not set
    int16_t CoefficientNoteHaute;
    int16_t CoefficientNoteBasse;
    uint8_t Arrondi;
    uint8_t ArrondiMoyenneClasse;
    uint8_t Remplissage2[2];
    uint32_t Reserve32;
};
static_assert(sizeof(RelationPeriodeService) == 36 && offsetof(RelationPeriodeService, PeriodeActive) == 16 &&
              offsetof(RelationPeriodeService, CoefficientService) == 22 && offsetof(RelationPeriodeService, Arrondi) == 28 &&
              offsetof(RelationPeriodeService, Reserve32) == 32);

constexpr uint32_t CM_CREER_RELATIONS_PERIODE_SERVICE_PAR_DEFAUT = 0x80320000;
constexpr uint32_t CM_CREER_RELATION_PERIODE_SERVICE = 0x80320100;
constexpr uint32_t CM_MODIFIER_RELATION_PERIODE_SERVICE = 0x80320200;
constexpr uint32_t CM_MODIFIER_PERIODE_ACTIVE_RELATION_PERIODE_SERVICE = 0x80320201;
constexpr uint32_t CM_MODIFIER_MOYENNE_PAR_SOUS_MATIERE_RELATION_PERIODE_SERVICE = 0x80320202;
constexpr uint32_t CM_MODIFIER_REF_BULLETIN_RELATION_PERIODE_SERVICE = 0x80320203;
constexpr uint32_t CM_MODIFIER_AVEC_BONUS_PERIODE_SERVICE = 0x80320204;
constexpr uint32_t CM_MODIFIER_UNIQUEMENT_NOTES_SUP_A_10_PERIODE_SERVICE = 0x80320205;
constexpr uint32_t CM_MODIFIER_COEFFICIENT_SERVICE_RELATION_PERIODE_SERVICE = 0x80320206;
constexpr uint32_t CM_MODIFIER_COEFFICIENT_NOTE_HAUTE_RELATION_PERIODE_SERVICE = 0x80320207;
constexpr uint32_t CM_MODIFIER_COEFFICIENT_NOTE_BASSE_RELATION_PERIODE_SERVICE = 0x80320208;
constexpr uint32_t CM_MODIFIER_ARRONDI_RELATION_PERIODE_SERVICE = 0x80320209;
constexpr uint32_t CM_MODIFIER_ARRONDI_MOYENNE_CLASSE_RELATION_PERIODE_SERVICE = 0x8032020a;
constexpr uint32_t CM_ACTIVER_DESACTIVER_RELATION_PERIODE_SERVICE = 0x8032020b;
constexpr uint32_t CM_SUPPRIMER_RELATION_PERIODE_SERVICE = 0x80320300;

constexpr int16_t kCoefficientNonDefini = int16_t(0xFFFE);
constexpr int16_t kCoefficientsDifferents = int16_t(0xFFFF);

TVL_DECLARER_UNITE(RelationPeriodeService, RelationsPeriodeService, RelationPeriodeServiceCourante)
void CreerRelationsPeriodeServiceParDefaut();

bool CreerRelationPeriodeService(uint32_t periode, uint32_t service);
bool CreerRelationPeriodeServiceDepuisEnregistrement(const RelationPeriodeService& r);
bool ModifierRelationPeriodeService(const RelationPeriodeService& r);
void CreerRelationSansPeriodeService();
void CreerEtInitialiserRelationPeriodeService(uint32_t periode, uint32_t service);
bool CreerRelationsPeriodeServicePourService(uint32_t service);
bool CreerRelationsPeriodeServicePourPeriode(uint32_t periode);
// The period links of a new service (record number): its link without a period, then one for each
// period given (every period when none), with the coefficient (256 = 1.00).
void CreerLiensPeriodesDuService(uint32_t service, const std::vector<uint32_t>* periodes, uint16_t coefficient);
// The average by sub-subject on every period link of the main service.
void MettreMoyenneParSousMatiereDuService(uint32_t service);

bool ModifierPeriodeActiveRelationPeriodeService(bool active);
bool ModifierMoyenneParSousMatiereRelationPeriodeService(bool oui);
bool ModifierRefBulletinRelationPeriodeService(bool oui);
bool ModifierAvecBonusRelationPeriodeService(bool oui);
bool ModifierUniquementNotesSupA10RelationPeriodeService(bool oui);
bool ModifierCoefficientServiceRelationPeriodeService(int16_t coefficient);
bool ModifierCoefficientNoteHauteRelationPeriodeService(int16_t coefficient);
bool ModifierCoefficientNoteBasseRelationPeriodeService(int16_t coefficient);
bool ModifierArrondiRelationPeriodeService(uint8_t arrondi);
bool ModifierArrondiMoyenneClasseRelationPeriodeService(uint8_t arrondi);

// The link of (period, service), the service taken as its group's service when it has both a
// class and a group; the services cursor kept. True when exact.
bool ChercherRelationPeriodeService(uint32_t periode, uint32_t service);
bool ChercherRelationPeriodeServiceAffichee(const SelectionPeriode& selection, uint32_t service);
using RappelRelationPeriodeService = bool (*)(void* donnees);
bool PourChaqueRelationPeriodeServiceDeService(RappelRelationPeriodeService rappel, void* donnees);
bool PourChaqueRelationPeriodeServiceDePeriode(RappelRelationPeriodeService rappel, void* donnees);
// The links of a service, of a period, in index order (cursor kept).
bool RelationsPeriodeServiceDeService(uint32_t service, const std::function<bool()>& action);
bool RelationsPeriodeServiceDePeriode(uint32_t periode, const std::function<bool()>& action);

// Getters for the current service and the selection's period; defaults without link.
uint8_t RecupererArrondiPeriodeService(const SelectionPeriode& selection);
uint8_t RecupererArrondiMoyenneClassePeriodeService(const SelectionPeriode& selection);
uint8_t RecupererArrondiMoyenneClasseDeService(const SelectionPeriode& selection, uint32_t service);
uint8_t RecupererArrondiServiceSansPeriode(uint32_t service);
int16_t RecupererCoefficientPeriodeService(const SelectionPeriode& selection);
int16_t RecupererCoefficientNoteHautePeriodeService(const SelectionPeriode& selection);
int16_t RecupererCoefficientNoteBassePeriodeService(const SelectionPeriode& selection);
bool TesterAvecBonusPeriodeService(const SelectionPeriode& selection);
bool TesterNotesSupA10PeriodeService(const SelectionPeriode& selection);
bool TesterRefBulletinPeriodeService(const SelectionPeriode& selection);
// The current service's coefficient common to the periods the selection covers.
int16_t RecupererCoefficientServiceSurPeriodes(const SelectionPeriode& selection);

bool ServiceActifPourPeriode(uint32_t periode);
bool ServicesActifsPourPeriode(const std::vector<uint32_t>& services, uint32_t periode);
// The average by sub-subject of the displayed period, read on the service that carries the option.
bool TesterMoyenneParSousMatierePeriodeService(const SelectionPeriode& selection);
bool ServiceActifPourPeriodeDe(uint32_t service, uint32_t periode);
// The same as the services' walks read it: a base without the links' table knows nothing against
// the service, which is active.
bool ServiceActifSaufSansLiens(uint32_t service, uint32_t periode);
// The names of the periods of the service's scheme (its class's, or its group's classes') in which
// it is active; `nombre` gets how many periods that scheme has.
std::vector<std::string> PeriodesActivesDuService(uint32_t service, uint32_t& nombre);
bool ServiceActifPeriodeAffichee(const SelectionPeriode& selection);
// Over the periods the selection covers, on the service carrying the option: some link has the
// average by sub-subject (sets `avec`), some lacks it (sets `sans`). Neither is cleared first.
void TesterMoyennesParSousMatiere(const SelectionPeriode& selection, bool& avec, bool& sans);
// The current main service's trimesters agree on the option, and its semesters.
bool MoyenneParSousMatiereIdentiqueSurPeriodes();
// May move the services cursor to the service's parent, as its callers expect.
bool RefBulletinServiceAffiche(const SelectionPeriode& selection, uint32_t service);
bool PeriodeCompatibleAvecService();
bool PeriodeCompatibleAvecServiceDe(uint32_t service, uint32_t periode);
bool PeriodeCompatibleAvecServices(const std::vector<uint32_t>& services, uint32_t periode);
// The service given may be attached to the current one.
bool RattachementPossible(uint32_t service);
// The attachments of the current service's sub-services that no active period supports any
// longer are removed.
void VerifierRattachementsSousServices();
bool PeriodeActiveOuverteService(uint32_t periode);
bool PeriodeActivePourServicePere(uint32_t periode);
bool NotesSupA10PourServicePere(uint32_t periode);
bool ServiceAPeriodeOuverte();
bool ServiceSansPeriodeCloturee();
// The service's coefficient may still change for the period: the service has its link to the period
// and the period's marks are not closed for it; for period 0 (every period), none of its periods is.
bool ServiceCoefficientModifiablePeriode(uint32_t service, uint32_t periode);
bool RelationPeriodeServiceActiveCloturee();
bool ActiverDesactiverRelationPeriodeService();

// Closing seen from a teaching service: a service without a class is seen through its sub-services.
bool TesterClotureNotesPeriodeService(uint32_t periode, uint32_t service);
bool TesterClotureAppreciationsPeriodeService(uint32_t periode, uint32_t service);
bool TesterCloturePeriodeService(uint32_t periode, uint32_t service);
bool TesterClotureNotesOuAppreciationsPeriodeService(uint32_t periode, uint32_t service);

void ModifierArrondiServiceSansPeriode(uint32_t service, uint8_t valeur);
// The services of the current class, groups included, in the walk's order.
std::vector<uint32_t> ServicesDeLaClasseCourante();
void AnnulerArrondisServicesDeClasse();
void RelationsPeriodeServiceCorrigerCoefficients();
void ModifierCoefficientServiceSurPeriodes(int16_t coefficient, int mode, uint32_t periode);
// The service has tests in the period; written with the test-service links
// (tables/notes/TvlRelationDevoirService.cpp), which include this header.
bool ServiceADevoirsDansPeriodeDonnee(uint32_t periode, uint32_t service);

// The services a walk of the services table gives from the service (its sub-services, the services
// attached to it...), in the walk's order; the services cursor kept.
std::vector<uint32_t> ServicesParcourus(uint32_t service, bool (*parcourir)(bool (*)(void*), void*));

// The service whose links a service uses (its group's service when it has both a class and a group).
uint32_t ServicePorteurDeLiens(uint32_t service);

} // namespace tvl
