#pragma once
// The punishments given to pupils: who asked and when, the nature (which gives the kind), the
// circumstances, when, where and under whom it is carried out, whether it was done, the letter and
// SMS to the family, and for an exclusion from a course its place on the grid and its length in
// places. The kind is the nature's: 0 exclusion from a course, 1 detention, 2 community work,
// 3 extra homework, 4 other. Exclusions use the exclusion place, the subject and the duration in
// places; the other kinds the execution date and slot and the duration in minutes.
// Announces its creations, changes and deletions through the common unit (no field values), so
// that the pupil files follow them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Punition {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve;  // record numbers, 0 none; the pupil is 0 once depersonalised
    uint32_t Nature;
    double DateDemande;
    uint32_t AgentDemandeur; // at most one of the two requesters is set
    uint32_t ProfesseurDemandeur;
    uint32_t ObjetDossier;
    ShortString<255> Circonstance;
    ShortString<255> CommentaireDemande;
    double DateExecution; // 0: not scheduled
    uint32_t Lieu;
    uint32_t AgentSurveillant; // at most one of the two supervisors is set
    uint32_t ProfesseurSurveillant;
    ShortString<255> Commentaire;
    double DateReport; // realisation date, 0: none
    uint8_t Etat;      // 0 none given, 1 done, 2 not done
    uint32_t LettreType;
    uint32_t SMSType;
    uint8_t CourrierEnvoye;
    uint8_t SMSEnvoye;
    int32_t PlaceExclusion; // an exclusion's first grid place
    uint32_t Matiere;       // an exclusion's subject
    int32_t Duree;          // an exclusion's places, else minutes
    int32_t PlaceExecution; // slot of the day from 1; 0 none; places per day + 1: end of the day
};
static_assert(sizeof(Punition) == 872 && offsetof(Punition, DateDemande) == 16 && offsetof(Punition, Circonstance) == 36 &&
              offsetof(Punition, CommentaireDemande) == 292 && offsetof(Punition, DateExecution) == 552 &&
              offsetof(Punition, Lieu) == 560 && offsetof(Punition, Commentaire) == 572 &&
              offsetof(Punition, DateReport) == 832 && offsetof(Punition, Etat) == 840 &&
              offsetof(Punition, LettreType) == 844 && offsetof(Punition, CourrierEnvoye) == 852 &&
              offsetof(Punition, PlaceExclusion) == 856 && offsetof(Punition, PlaceExecution) == 868);

constexpr uint32_t kTaillePunition = 872;

constexpr uint32_t CM_CREER_PUNITION = 0x808B0100;
constexpr uint32_t CM_MODIFIER_PUNITION = 0x808B0200;
constexpr uint32_t CM_MODIFIER_DATE_DEMANDE_PUNITION = 0x808B0201;
constexpr uint32_t CM_MODIFIER_DEMANDEUR_PUNITION = 0x808B0203;
constexpr uint32_t CM_MODIFIER_OBJET_DOSSIER_PUNITION = 0x808B0204;
constexpr uint32_t CM_MODIFIER_COMMENTAIRE_DEMANDE_PUNITION = 0x808B0205;
constexpr uint32_t CM_MODIFIER_DATE_EXECUTION_PUNITION = 0x808B0206;
constexpr uint32_t CM_MODIFIER_LIEU_PUNITION = 0x808B0207;
constexpr uint32_t CM_MODIFIER_SURVEILLANT_PUNITION = 0x808B0209;
constexpr uint32_t CM_MODIFIER_COMMENTAIRE_PUNITION = 0x808B020A;
constexpr uint32_t CM_MODIFIER_DATE_REPORT_PUNITION = 0x808B020B;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_PUNITION = 0x808B020D;
constexpr uint32_t CM_MODIFIER_PLACE_EXCLUSION_PUNITION = 0x808B020F;
constexpr uint32_t CM_MODIFIER_DUREE_PUNITION = 0x808B0210;
constexpr uint32_t CM_MODIFIER_PLACE_EXECUTION_PUNITION = 0x808B0212;
constexpr uint32_t CM_MODIFIER_ETAT_PUNITION = 0x808B0213;
constexpr uint32_t CM_MODIFIER_ETAT_COURRIER_ENVOYE_PUNITION = 0x808B0214;
constexpr uint32_t CM_MODIFIER_ETAT_COURRIER_ENVOYE_TABLEAU_PUNITIONS = 0x808B0215;
constexpr uint32_t CM_MODIFIER_ETAT_SMS_ENVOYE_PUNITION = 0x808B0216;
constexpr uint32_t CM_MODIFIER_ETAT_SMS_ENVOYE_TABLEAU_PUNITIONS = 0x808B0217;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_PUNITIONS_DU_TABLEAU = 0x808B0218;
constexpr uint32_t CM_MODIFIER_SMS_TYPE_PUNITIONS_DU_TABLEAU = 0x808B0219;
constexpr uint32_t CM_MODIFIER_SMS_TYPE_PUNITION = 0x808B021B;
constexpr uint32_t CM_CONVERTIR_PUNITION_JOURSOUVRES = 0x808B021C;
constexpr uint32_t CM_DEPERSONNALISER_PUNITION = 0x808B021D;
constexpr uint32_t CM_DEPERSONNALISER_PUNITIONS_DU_TABLEAU = 0x808B021E;
constexpr uint32_t CM_MODIFIER_PLACE_DUREE_EXCLUSION_PUNITION = 0x808B0220;
constexpr uint32_t CM_SUPPRIMER_PUNITION = 0x808B0300;
constexpr uint32_t CM_SUPPRIMER_TOUS_PUNITION = 0x808B0301;
constexpr uint32_t CM_SUPPRIMER_PUNITIONS_DU_TABLEAU = 0x808B0302;
constexpr uint32_t CM_DETRUIRE_PUNITION = 0x808B0303;

TVL_DECLARER_UNITE(Punition, Punitions, PunitionCourante)

void PunitionVider(Punition& r);
uint32_t PunitionsNombre();
uint32_t PunitionDonnerIdent(uint32_t numero);
// The kind of the current punishment's nature; 4 without nature.
uint8_t PunitionDonnerGenre();
// 0 for record 0 or a missing one; cursor kept.
int32_t PunitionDonnerDuree(uint32_t numero);
void PunitionsRecalerDernierIdent();
// Earliest and latest date asked; 2^63 and 0 on an empty table.
void PunitionsBornesDates(double& premiere, double& derniere);
bool ExclusionSansCoursPossible(bool forcer);

// The pupil's course at the current punishment's exclusion place: subject and course record
// number (0 when none). The courses come through the timetable's slot, which gives no teacher.
struct CoursExclusion {
    uint32_t Matiere = 0;
    uint32_t Professeur = 0;
    uint32_t Cours = 0;
    int32_t PlaceSemaine = 0; // the course's first place in the week
    int32_t Duree = 0;
};
CoursExclusion PunitionDonnerCoursExclusion(const Punition& r);
// The pupil's course covering that place of the week; Cours 0 when none.
CoursExclusion CoursEleveAPlaceSemaine(uint32_t eleve, int32_t placeSemaine, int32_t semaine);
// The same course in that week (its places), Cours 0 when the pupil does not have it then.
CoursExclusion CoursEleveDansSemaine(uint32_t eleve, uint32_t cours, int32_t semaine);
// The course data of a course exclusion (subject, requesters, duration) computed on the record.
void PunitionCalculerDonneesExclusion(Punition& r);
void PunitionRecalculerMatiereExclusion(Punition& r);

// Creation: a new ident; with `deriver`, the course data of an exclusion computed; the nature's
// letter and SMS templates replace the record's. False (counter put back) when refused.
bool PunitionCreer(const Punition& r, bool deriver);
// Every field but the file key and ident.
bool PunitionModifier(const Punition& r);
bool PunitionModifierDateDemande(double date);
// Both non-zero: refused, nothing pushed.
bool PunitionModifierDemandeur(uint32_t agent, uint32_t professeur);
bool PunitionModifierObjetDossier(uint32_t objet);
bool PunitionModifierCommentaireDemande(const std::string& texte);
bool PunitionModifierDateExecution(double date);
bool PunitionModifierLieu(uint32_t lieu);
bool PunitionModifierSurveillant(uint32_t agent, uint32_t professeur);
bool PunitionModifierCommentaire(const std::string& texte);
// A date above 0 marks it done; 0 or less puts a done one back to no state, leaves "not done".
bool PunitionModifierDateReport(double date);
bool PunitionModifierLettreType(uint32_t lettre);
bool PunitionModifierSMSType(uint32_t smsType);
bool PunitionModifierPlaceExclusion(int32_t place);
bool PunitionModifierDuree(int32_t duree);
bool PunitionModifierPlaceExecution(int32_t creneau);
// State 1 takes the execution date as realisation date; any other clears it.
bool PunitionModifierEtat(uint8_t etat);
bool PunitionModifierEtatCourrierEnvoye(uint8_t valeur);
bool PunitionModifierEtatSMSEnvoye(uint8_t valeur);
// Place and duration together, nothing recomputed.
bool PunitionModifierPlaceDureeExclusion(int32_t place, int32_t duree);
bool PunitionsConvertirJoursOuvres();
// Through the order (a client's change travels to the station that carries it out).
bool PunitionModifierCirconstance(const std::string& texte);
bool PunitionModifierCirconstanceDe(uint32_t numero, const std::string& texte);

// Set operations: nothing at all for an empty set; one bracket. The template ones give back the
// records changed (nothing when the template does not exist); the others the records left.
void PunitionsModifierEtatCourrierEnvoyeDuTableau(LongSet& punitions, uint8_t valeur);
void PunitionsModifierEtatSMSEnvoyeDuTableau(LongSet& punitions, uint8_t valeur);
void PunitionsModifierLettreTypeDuTableau(LongSet& punitions, uint32_t lettre);
void PunitionsModifierSMSTypeDuTableau(LongSet& punitions, uint32_t smsType);
void PunitionsDepersonnaliserDuTableau(LongSet& punitions);
void PunitionsSupprimerDuTableau(LongSet& punitions);
// The listed punishments sorted by kind, each kind given its template.
void PunitionsAffecterLettresTypesParGenre(const LongSet& punitions, const uint32_t lettres[5]);
void PunitionsCollecterSansLettreType(const LongSet& punitions, LongSet& sans);
void PunitionsCollecterSansSMSType(const LongSet& punitions, LongSet& sans);

// The current punishment's object opens a pupil file and no file holds it yet.
bool PunitionDoitOuvrirDossier();
// Its pupil-file elements removed (a file holding it alone goes), then the pupil set to 0; True
// when the update succeeded.
bool PunitionDepersonnaliser();
// Deletes the punishment (the pupil files take its elements on its deletion event).
void PunitionSupprimer();
void PunitionDetruire();
bool PunitionsSupprimerParNumero(uint32_t numero);
void PunitionsSupprimerToutes();
// The current teacher removed as requester and supervisor.
void ProfesseurOterDesPunitions();
// The offer made after loading: punishments asked more than 364 days ago lose their pupil.
void PunitionsDepersonnaliserAnciennes();
// After every table is read: the offer above (not for a recovery), the old files' conversions.
void PunitionsTraiterApresChargement(bool recuperation);

// Walks: the record current during the callback, which may change or delete it; the first True
// stops the walk and is its result. Cursor kept.
using RappelPunition = bool (*)(void* donnees);
bool PunitionsParcourir(RappelPunition rappel, void* donnees);
// The pupils table's current pupil, by date asked.
bool EleveParcourirPunitions(RappelPunition rappel, void* donnees);
bool NatureParcourirPunitions(RappelPunition rappel, void* donnees);
bool ObjetDossierParcourirPunitions(RappelPunition rappel, void* donnees);
bool AgentParcourirPunitions(RappelPunition rappel, void* donnees);
bool ProfesseurParcourirPunitionsDemandees(RappelPunition rappel, void* donnees);
bool ProfesseurParcourirPunitionsSurveillees(RappelPunition rappel, void* donnees);
bool LieuParcourirPunitions(RappelPunition rappel, void* donnees);

uint32_t EleveNombrePunitions();
uint32_t EleveCompterPunitions(double de, double a);
uint32_t EleveCompterPunitionsHorsExclusions(double de, double a);
// Over the pupils whose membership of the current class meets [de, a].
uint32_t ClasseCompterPunitions(double de, double a);

// The natures' and places' in-use tests.
bool NaturePunitionEstUtilisee();
bool NaturePunitionEstProtegee();
bool LieuDossierEstUtilise();

} // namespace tvl
