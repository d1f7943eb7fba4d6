#pragma once
// What the rest of the program asks of the teaching services: moves between a service, its parent,
// its group and class services and the service it is attached to; the values derived from them;
// the walks (each gathers its services first, so that the callback may change or delete, stops at
// the first True and leaves every cursor where it was); the one-field setters, the changes of a set
// of services and the deletions.
//
// Services are named by their record number, the current one by the services table's cursor.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/TvlService.h"

namespace tvl {

constexpr uint32_t CM_MODIFIER_ORDRE_REGROUPEMENT_SERVICE = 0x80310201;
constexpr uint32_t CM_MODIFIER_SOUS_ORDRE_REGROUPEMENT_SERVICE = 0x80310202;
constexpr uint32_t CM_MODIFIER_MOYENNE_REGROUPEMENT_SERVICE = 0x80310203;
constexpr uint32_t CM_MODIFIER_SAISIE_APPRECIATION_SERVICE = 0x80310204;
constexpr uint32_t CM_MODIFIER_OPTIONNEL_SERVICE = 0x80310205;
constexpr uint32_t CM_MODIFIER_OPTIONNEL_TABLEAU_SERVICE = 0x80310206;
constexpr uint32_t CM_MODIFIER_VOLUME_HORAIRE_SERVICE = 0x80310207;
constexpr uint32_t CM_APPLIQUER_PARAMETRES_DEFAUT_SERVICE = 0x80310208;
constexpr uint32_t CM_APPLIQUER_PRESENTATION_TABLEAU_SERVICE = 0x80310209;
constexpr uint32_t CM_MODIFIER_COEFFICIENT_TABLEAU_SERVICE = 0x8031020A;
constexpr uint32_t CM_MODIFIER_MOYENNE_REGROUPEMENT_TABLEAU_SERVICE = 0x8031020B;
constexpr uint32_t CM_AFFECTER_RATTACHEMENT_SERVICE = 0x8031020C;
constexpr uint32_t CM_MODIFIER_ORDRE_DANS_RELEVE_SERVICE = 0x8031020D;
constexpr uint32_t CM_MODIFIER_ORDRE_DANS_RELEVE_TABLEAU_SERVICE = 0x8031020E;
constexpr uint32_t CM_APPLIQUER_PARAMETRAGE_SERVICE_CLASSE = 0x8031020F;
constexpr uint32_t CM_MODIFIER_VISIBILITE_DANS_RELEVE_SERVICE = 0x80310210;
constexpr uint32_t CM_MODIFIER_VISIBILITE_DANS_RELEVE_TABLEAU_SERVICE = 0x80310211;

// ---- Moves: True when the cursor moved (or stayed on the answer); unchanged otherwise.

// A main service is its own parent and stays; a sub-service goes to its main service.
bool ServiceAllerAuPere();
// The parent's record number: the service itself for a main service, 0 when the parent is missing.
uint32_t ServiceDonnerPere();
// From a service with a class and a group: the service of the same subject, group and teacher
// without a class.
bool ServiceAllerAuServiceDuGroupe();
// From a sub-service: its main service when that one has a class; a main service with a class
// stays.
bool ServiceAllerAuServiceDeClasse();
// The service the current one is attached to: its own attachment, else its parent's (for a
// sub-service, or a class-and-group service), else the first attachment of one of its sub-services.
bool ServiceAllerAuServiceDeRattachement();
bool ServiceAllerAuRattachement();
bool ServiceAllerAuRattachementTrouve();
// The same service's record number, cursor kept; 0 when none.
uint32_t ServiceDonnerRattachement();
uint32_t ServiceRattachement();
// The current service or one of its sub-services is attached: the Ident attached to.
bool ServiceEstRattache(uint32_t* ident);
// The main services attached to the current one.
uint32_t ServiceCompterRattaches();
uint32_t ServiceIdent(uint32_t service);

// ---- Derived values of the current service.

// The subject (the sub-subject's subject for a sub-service); 0 when none.
uint32_t ServiceDonnerMatiere();
// The same, made current in the subjects table; False when none.
bool ServiceDonnerMatiere(uint32_t& matiere);
uint32_t ServiceDonnerMetaMatiere();
// The class's level, else the level shared by the group's pupils' classes over the year; 0 none.
uint32_t ServiceDonnerNiveau();
// The subject's code (its label when it has none; the sub-subject's label for a sub-service), and
// the subject's colour.
void ServiceDonnerNomEtCouleur(std::string& nom, uint32_t& couleur);
// The first teacher of a sub-service active in the period (0: the whole year), other than the
// service's.
uint32_t ServiceDonnerAutreProfesseur(uint32_t periode = 0);
// The sub-services of the current main service (of the current sub-service's parent), only those
// active in the period when asked.
uint32_t ServiceCompterSousServices(bool actifsSeuls, uint32_t periode);
bool ServiceAvecSousServices();
// The distinct teachers of the sub-services active in the period (0: the whole year).
uint32_t ServiceCompterProfesseursSousServices(uint32_t periode = 0);
// The teacher teaches the current service, or (through the main service) one of its sub-services
// active in the period (0: the whole year), or one of the services attached to any of them. Cursor
// kept.
bool ServiceEstDuProfesseur(uint32_t professeur, uint32_t periode = 0);
// The same for a service given; False for none.
bool ServiceEstDuProfesseurDe(uint32_t service, uint32_t professeur, uint32_t periode = 0);
bool ServiceEstEnseignePar(uint32_t service, uint32_t professeur);
bool ProfesseurEnseigneService(uint32_t professeur, uint32_t service);
// The teacher teaches one of the group's services (as ServiceEstDuProfesseurDe tells). Cursor kept.
bool ProfesseurEnseigneDansGroupe(uint32_t professeur, uint32_t groupe);
// A main unattached service's optional flag, else False.
bool ServiceEstFacultatif();
// A main service, except a group service attached to another.
bool ServiceEstPrincipalAutonome();
bool ServiceEstRetenu();
// The service holds marks or appraisals (of itself or of its sub-services) that its deletion would lose.
bool ServiceEstUtilise();

// ---- Counts.
bool ProfesseurAServices(uint32_t professeur);
bool GroupeAServices(uint32_t groupe);
bool ClasseAServices(uint32_t classe);
// The main services of the class; with groups, also its class-and-group services.
uint32_t CompterServicesClasse(uint32_t classe, bool avecGroupes);
uint32_t MatiereCompterServices(uint32_t matiere);
// Some service teaches the subject (its main services, the sub-services of its sub-subjects); some
// such service's level (ServiceDonnerNiveau) is the one given. False without a services table.
bool MatiereAServices(uint32_t matiere);
bool MatiereAServiceDeNiveau(uint32_t matiere, uint32_t niveau);
uint32_t ServicesNombre();

// ---- Texts.
// The subject's label of a main service, the sub-subject's of a sub-service.
void ServiceLibelleMatiere(std::string& texte);
std::string LibelleMatiereService();
// "subject - teacher".
std::string LibelleService();
// The teachers (record numbers) of the service, with those of its sub-services when asked; the list
// emptied first when asked.
void ServiceProfesseurs(std::vector<uint32_t>& professeurs, bool avecSousServices, bool vider);
// Hour-grid places per week: the parent's for a class-and-group service.
uint32_t ServiceVolumeHoraire();

// ---- Walks. The callback finds its service current; every cursor is put back after.
using RappelService = bool (*)(void* donnees);

// The main services of the current class (with groups: also the class-and-group services, and the
// group services of the groups holding pupils of the class over the year).
bool ClasseParcourirServices(RappelService rappel, void* donnees, bool avecGroupes);
// The same, with groups, for each class of the list in turn: one walk of the services for them all.
bool ClassesParcourirServices(const std::vector<uint32_t>& classes, RappelService rappel, void* donnees);
// Each service of the current pupil's classes and groups over the interval, once.
bool EleveParcourirServices(RappelService rappel, void* donnees, double debut, double fin);
// One of those services is taught by the teachers table's current teacher.
bool EleveAProfesseurEntreDates(double debut, double fin);
// The first main service of the reference subject that the current pupil follows in his class over
// the school year, over his dates in that class (a group service given with no class counts); 0
// when none.
uint32_t ServiceDeMetaMatiereEleve(uint32_t metaMatiere);
// The teacher teaches (ServiceEstDuProfesseur) one of the services of the reference subject that
// the pupil follows in the class, over his dates in it. Cursors kept.
bool ProfesseurEnseigneMetaMatiereEleve(uint32_t professeur, uint32_t metaMatiere, uint32_t eleve, uint32_t classe);
// While one lives, the pupil's services and a service's attached ones are found through an index of
// the main services by class, group and attachment, made at the first walk and dropped when a
// service is written, instead of a walk of the whole table for each.
class GardeIndexServices {
public:
    GardeIndexServices();
    ~GardeIndexServices();
    GardeIndexServices(const GardeIndexServices&) = delete;
    GardeIndexServices& operator=(const GardeIndexServices&) = delete;

private:
    bool premiere_;
};
// Drops the index a GardeIndexServices keeps (a service written).
void OublierIndexServices();
// The teacher's services and the other sub-services of the main services he teaches a part of.
// The teachers' cursor is saved around each call.
bool ProfesseurParcourirServices(uint32_t professeur, RappelService rappel, void* donnees);
// The main services of the subject and the sub-services of its sub-subjects.
bool MatiereParcourirServices(uint32_t matiere, RappelService rappel, void* donnees);
// The main services of the current group (without class only, when asked).
bool GroupeParcourirServices(RappelService rappel, void* donnees, bool avecClasse);
bool GroupeParcourirServicesSansClasse(RappelService rappel, void* donnees);
// Record order.
bool ServicesParcourir(RappelService rappel, void* donnees);
// Every service's record number in the order of the table's first index; cursor kept.
std::vector<uint32_t> ServicesDansLOrdreDeLIndex();
// The sub-services of the current main service (of the current sub-service's parent).
bool ServiceParcourirSousServices(RappelService rappel, void* donnees);
bool ServiceParcourirSousServicesImbriques(RappelService rappel, void* donnees);
// The same, only those active in the period when asked, with the period installed as the period
// selection during the walk and put back after on every path.
bool ServiceParcourirSousServicesDansPeriode(RappelService rappel, void* donnees, bool actifsSeuls, uint32_t periode);
// The main services attached to the current one.
bool ServiceParcourirRattaches(RappelService rappel, void* donnees);
// The pupils of the service's class or group over the interval, each made current in the pupils'
// table, each once.
bool ServiceParcourirEleves(RappelService rappel, void* donnees, double debut, double fin);
// The other main whole-class services of the current service's class.
bool ServicesDeLaClasseParcourir(RappelService rappel, void* donnees);
// The main services of the super-subject, of the subject-module link.
bool ParcourirServicesDeSurMatiere(uint32_t surMatiere, RappelService rappel, void* donnees);
bool ServicesParcourirRelationMatiereMef(uint32_t relation, RappelService rappel, void* donnees);

// The period schemes (1 to 3) of the current service's class, with, for a main whole-class service,
// those of the classes of the services attached to it; for a service without class, those of its
// sub-services' classes.
void ServiceAjouterGenresPeriodes(std::set<uint8_t>& genres);
// False only when the period of the calculation is one trimester or one semester whose scheme the
// current service's class does not follow; a main whole-class service follows it also through a
// service attached to it, a service without class through one of its sub-services.
bool ServiceClasseSuitGenrePeriode(const SelectionPeriode& calcul);

// The subjects (record numbers, each once) of the services the pupil follows over the school year,
// by foreign language: the subjects whose reference subject is named "LV1", "LV2", "LV3" for the
// first, those whose code is for the second.
void CollecterMatieresLanguesEleve(std::vector<uint32_t>& lv1, std::vector<uint32_t>& lv2, std::vector<uint32_t>& lv3,
                                   uint32_t eleve);
void EleveListerMatieresLangues(std::vector<uint32_t>& lv1, std::vector<uint32_t>& lv2, std::vector<uint32_t>& lv3,
                                uint32_t eleve);

// Placement actions on the current service, for the changes of a class's services. Each answers
// whether the service is still there, of the class given.
// Deletes the service when it is of the class.
bool ServiceSupprimerSiClasse(uint32_t classe);
// Moves the service and its sub-services to the class; the service is deleted when the class is
// none or the move is refused (the class already has that service).
bool ServiceRemplacerClasse(uint32_t classe);
// A copy of the main service with its sub-services for the class, made current.
bool ServiceCopierPourClasse(uint32_t classe);

// ---- A group's services and the classes of its pupils, inside the caller's bracket (group and
// class record numbers; nothing without a services table).
// A group's pupils changed class: pairing the i-th class left with the i-th
// class joined, each service of the group given with the class left moves to the class joined (and
// is deleted when it cannot), a class left without a partner has the group's services given with it
// deleted, and a class joined without a partner receives a copy of each service of the group that
// has no class.
void RealignerServicesGroupe(uint32_t groupe, const std::vector<uint32_t>& quittees, const std::vector<uint32_t>& rejointes);
// The group's services given with the class, once the class has no pupil left in the group.
void SupprimerServicesGroupeClasse(uint32_t groupe, uint32_t classe);
// A pupil's memberships of the group changed: a group with pupils over the school year is drawn
// from no class any more (its group-class links go); each class of the pupil over the year that has
// no pupil left in the group loses the group's services given with it, and each that has some but
// no such service receives a copy of each service of the group that has no class.
void SuivreAppartenancesGroupe(uint32_t eleve, uint32_t groupe);

// ---- One-field setters of the current service, each under its command; False when refused.
bool ServiceModifierOrdre(int32_t ordre);
bool ServiceModifierSousOrdre(int32_t sousOrdre);
bool ServiceModifierAfficherMoyenneRegroupement(bool afficher);
bool ServiceModifierSaisieAppreciation(bool saisie);
bool ModifierOptionnelService(bool optionnel);
bool ModifierVolumeService(uint32_t places);
bool ModifierVolumeHoraireService(uint32_t places);
bool ServiceModifierOrdreDansReleve(int32_t ordre);
bool ServiceModifierVisibiliteDansReleve(bool visible);
// The service it is attached to (record number, 0 for none).
bool AffecterRattachementService(uint32_t service);
// The super-subject of the current service, and of its sub-services for a main service. Returns 0.
int EffacerSurMatiereService(uint32_t surMatiere);

// ---- Changes of sets of services (record numbers).
void ServicesModifierOptionnel(const std::vector<uint32_t>& services, bool optionnel);
// A service takes the default presentation: the responsible teacher by byte 5 without sub-service,
// byte 6 when its sub-services have fewer than two teachers, else byte 4 together with bytes 7 and 8.
void ServiceAppliquerOptionsParDefaut(Service& r, uint32_t sousServices, uint32_t professeursSousServices);
// Every main service not customised takes the default presentation.
void AppliquerParametresServicesParDefaut();

// The presentation a set of services is given at once.
struct PresentationService {
    int32_t Ordre = 0;
    int32_t SousOrdre = 0;
    uint32_t IdentRegroupement = 0; // Ident of the super-subject, 0 none
    uint8_t EstRegroupe = 0;
    uint8_t AfficherSousServices = 0;
    uint8_t AfficherMoyennesSousServices = 0;
    uint8_t AfficherMoyenneMatiere = 0;
    uint8_t AfficherMoyenneRegroupement = 0;
    uint8_t SaisieAppreciationSousServices = 0;
    uint8_t AfficherEnseignantResponsable = 0;
    uint8_t AfficherEnseignantsSousServices = 0;
    uint8_t AfficherEnseignantsSurMemeLigne = 0;
    uint8_t AfficherSousMatiereEtEnseignant = 0;
    uint8_t AfficherSousMatieres = 0;
    uint8_t Personnalise = 0;
};
bool ServicesDifferentsDePresentation(const std::vector<uint32_t>& services, const PresentationService& p);
// True when nothing needed writing; else the result of the last write.
bool ServicesAppliquerPresentation(const std::vector<uint32_t>& services, const PresentationService& p);
void ServicesModifierAfficherMoyenneRegroupement(const std::vector<uint32_t>& services, bool afficher);
// Gives every service of the set the order. Answers False when it changed something, True when
// every service already had it (the callers' contract: True means "nothing written").
bool ServicesModifierOrdreDansReleve(const std::vector<uint32_t>& services, int32_t ordre);
void ServicesModifierVisibiliteDansReleve(const std::vector<uint32_t>& services, bool visible);
// For each class of the set, the services of the model class's subjects take its order and
// visibility in the transcript; a subject the model has no service of gives order -1, visible.
void ServicesAppliquerParametrageClasse(uint32_t classeModele, const std::vector<uint32_t>& classes);
// The class's general coefficient of the current service's subject for the period (256 = 1.00,
// which deletes it); a group service gives it to its sub-services; a class the period excludes is
// left alone.
void ServiceAffecterCoefficientClasse(uint16_t coefficient, uint32_t periode);

// ---- Deletions.
// The services of the set, each with its sub-services; those not deleted stay in the set.
void ServicesSupprimer(LongSet& services);
// After the confirmation; True when something was deleted.
bool SupprimerServicesSelection(LongSet& services);

} // namespace tvl
