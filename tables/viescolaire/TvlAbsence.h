#pragma once
// A pupil's absences: who, from which grid place to which (inclusive; an open absence has no end
// yet), why, whether it is excused, settled and counted on the report card, and which letter or SMS
// goes to the family or to the internship company. Also the walks, finders and set changes that the
// absence screens, counts and mail merge read.
// Announces its creations, changes and deletions through the common unit (no field values).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/LongSet.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Absence {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t PlaceDebut;
    uint32_t PlaceFin;        // inclusive; kPlaceOuverte while open
    uint32_t Eleve;           // record numbers below, 0 none
    uint32_t Motif;
    int32_t DJBulletin;       // hundredths of half-days; -1 still to be computed
    uint8_t CauseSante;
    uint8_t Recevable;
    uint8_t HorsEtablissement;
    uint8_t Regle;
    uint32_t LettreType;
    uint32_t LettreTypeEntreprise;
    double DateEcheance;      // 0 no letter due, 1 due at once
    uint8_t Selection;
    uint8_t SelectionEntreprise;
    uint32_t SMSType;
    uint8_t SelectionSMS;
    ShortString<8> CodeEtablissement;
    uint32_t Professeur;
};
static_assert(offsetof(Absence, PlaceDebut) == 8 && offsetof(Absence, DJBulletin) == 24 && offsetof(Absence, CauseSante) == 28 &&
              offsetof(Absence, LettreType) == 32 && offsetof(Absence, DateEcheance) == 40 && offsetof(Absence, SMSType) == 52 &&
              offsetof(Absence, CodeEtablissement) == 57 && offsetof(Absence, Professeur) == 68 && sizeof(Absence) == 72);

constexpr uint32_t kTailleAbsence = 72;

constexpr uint32_t CM_CREER_ABSENCE_PAR_DEFAUT = 0x80410000;
constexpr uint32_t CM_CREER_ABSENCE = 0x80410100;
constexpr uint32_t CM_MODIFIER_ABSENCE = 0x80410200;
constexpr uint32_t CM_MODIFIER_PLACEFIN_ABSENCE = 0x80410201;
constexpr uint32_t CM_MODIFIER_MOTIFABSENCE_ABSENCE = 0x80410202;
constexpr uint32_t CM_MODIFIER_DJBULL_ABSENCE = 0x80410203;
constexpr uint32_t CM_MODIFIER_CAUSESANTE_ABSENCE = 0x80410204;
constexpr uint32_t CM_MODIFIER_RECEVABILITE_ABSENCE = 0x80410205;
constexpr uint32_t CM_MODIFIER_HORSETAB_ABSENCE = 0x80410206;
constexpr uint32_t CM_MODIFIER_REGLEMENT_ABSENCE = 0x80410207;
constexpr uint32_t CM_MODIFIER_REGLEMENT_ABSENCES_DU_TABLEAU = 0x80410208;
constexpr uint32_t CM_MAJ_DJBULLETIN_SUR_MODIFICATION_DJETABLISSEMENT_ABSENCE = 0x80410209;
constexpr uint32_t CM_CONVERTIRABS_JOURSOUVRES = 0x8041020A;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_ABSENCE = 0x8041020B;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_ABSENCES_DU_TABLEAU = 0x8041020C;
constexpr uint32_t CM_MODIFIER_DATE_ECHEANCE_ABSENCE = 0x8041020D;
constexpr uint32_t CM_MODIFIER_DATE_ECHEANCE_ABSENCES_DU_TABLEAU = 0x8041020E;
constexpr uint32_t CM_MODIFIER_SELECTION_ABSENCE = 0x8041020F;
constexpr uint32_t CM_MODIFIER_SELECTION_ABSENCES_DU_TABLEAU = 0x80410210;
constexpr uint32_t CM_MODIFIER_ABSENCE_PUBLIPOSTAGE = 0x80410211;
constexpr uint32_t CM_MODIFIER_SMSTYPE_ABSENCE = 0x80410212;
constexpr uint32_t CM_MODIFIER_SMSTYPE_ABSENCES_DU_TABLEAU = 0x80410213;
constexpr uint32_t CM_MODIFIER_PLACEDEBUT_ABSENCE = 0x80410214;
constexpr uint32_t CM_MODIFIER_MOTIF_ABSENCES_DU_TABLEAU = 0x80410215;
constexpr uint32_t CM_MODIFIER_SELECTION_SMS_ABSENCE = 0x80410216;
constexpr uint32_t CM_MODIFIER_SELECTION_SMS_ABSENCES_DU_TABLEAU = 0x80410217;
constexpr uint32_t CM_MODIFIER_RECEVABILITE_ABSENCES_DU_TABLEAU = 0x80410218;
constexpr uint32_t CM_MODIFIER_DJBULLETIN_ABSENCES_DU_TABLEAU = 0x80410219;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_ENTREPRISE_ABSENCE = 0x8041021A;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_ENTREPRISE_ABSENCES_DU_TABLEAU = 0x8041021B;
constexpr uint32_t CM_MODIFIER_SELECTION_ENTREPRISE_ABSENCE = 0x8041021C;
constexpr uint32_t CM_MODIFIER_SELECTION_ENTREPRISE_ABSENCES_DU_TABLEAU = 0x8041021D;
constexpr uint32_t CM_SUPPRIMER_ABSENCE = 0x80410300;
constexpr uint32_t CM_SUPPRIMER_ABSENCES_DU_TABLEAU = 0x80410301;

TUniteTable& UniteAbsences();
DescriptionTable DescriptionAbsences();
Absence& AbsenceCourante();
TVL_UNITE_DU_RECORD(Absence, UniteAbsences)
TVL_DECLARER_FAMILLE(Absences)
// All zeros but the outside-the-establishment flag.
void AbsenceInitialiserEnregistrement(Absence& r);
bool AbsencesTrouverParCle(uint32_t cle);
uint32_t AbsencesNombre();
// Raises the base's last absence ident to the highest present.
void AbsencesRecalerDernierIdent();

// The report-card half-days (hundredths) to store for the current absence: 0 for an exemption
// reason, else its raw half-days less those exempted from anyway, or its computed ones, as the
// parameters say (tables/viescolaire/ComptesAbsences).
int32_t AbsenceCalculerDJBulletin();

// Creation: the pupil must exist, the reason be 0 or exist; two absences of one pupil never start
// at one place. A refusal changes nothing, the ident counter included.
bool AbsenceCreer(uint32_t eleve, uint32_t motif, uint32_t placeDebut, uint32_t placeFin, uint32_t professeur);
bool AbsenceCreerEnregistrement(const Absence& r, bool defautsMotif);

// Changes of the current absence; True when the store took it.
bool AbsenceModifier(const Absence& r);
bool AbsenceModifierPlaceFin(uint32_t fin);
bool AbsenceModifierMotif(uint32_t motif, bool fusionner);
bool AbsenceModifierDJBulletin(int32_t centiemes);
bool AbsenceModifierCauseSante(bool valeur);
bool AbsenceModifierRecevabilite(bool valeur);
bool AbsenceModifierHorsEtablissement(bool valeur);
bool AbsenceModifierReglement(bool valeur);
// Refused (False, nothing changed) for a template or SMS type that is neither 0 nor found.
bool AbsenceModifierLettreType(uint32_t lettre);
bool AbsenceModifierLettreTypeEntreprise(uint32_t lettre);
bool AbsenceModifierSMSType(uint32_t smsType);
bool AbsenceModifierDateEcheance(double date);
bool AbsenceModifierSelection(bool valeur);
bool AbsenceModifierSelectionSMS(bool valeur);
bool AbsenceModifierPublipostage(uint32_t lettre, bool selection, double echeance);

// The same change for each record of the set; on return the set holds the records changed.
void AbsencesModifierMotifDuTableau(LongSet& absences, uint32_t motif);
void AbsencesModifierReglementDuTableau(LongSet& absences, bool valeur);
void AbsencesModifierRecevabiliteDuTableau(LongSet& absences, bool valeur);
void AbsencesModifierLettreTypeDuTableau(LongSet& absences, uint32_t lettre);
void AbsencesModifierLettreTypeEntrepriseDuTableau(LongSet& absences, uint32_t lettre);
void AbsencesModifierSMSTypeDuTableau(LongSet& absences, uint32_t smsType);
void AbsencesModifierDateEcheanceDuTableau(LongSet& absences, double date);
void AbsencesModifierSelectionDuTableau(LongSet& absences, bool valeur);
void AbsencesModifierSelectionSMSDuTableau(LongSet& absences, bool valeur);
// Every existing record goes back into the set, whatever its result.
void AbsencesRecalculerDJBulletinDuTableau(LongSet& absences, bool brut);
void AbsencesRecalculerDJBulletin(bool brut);

// Deletion of the current absence, of one by number, of a set (the set keeps those left), and of
// every absence of the pupils table's current pupil.
bool AbsenceSupprimer();
bool AbsencesSupprimerParNumero(uint32_t numero);
void AbsencesSupprimerDuTableau(LongSet& absences);
void EleveSupprimerAbsences();

// Walks: each record is current during the callback, which may change or delete it; the first
// callback answering True stops the walk, whose result it is. Cursor kept.
using RappelAbsence = bool (*)(void* donnees);
bool AbsencesParcourir(RappelAbsence rappel, void* donnees);
// The pupils table's current pupil's absences by start.
bool EleveParcourirAbsences(RappelAbsence rappel, void* donnees);
bool EleveParcourirAbsencesEntrePlaces(RappelAbsence rappel, void* donnees, uint32_t de, uint32_t a);
bool EleveEstAbsentEntrePlaces(uint32_t de, uint32_t a);
// The current pupil's absences that meet the days from one date to the other (none before the grid),
// and those of them settled and not receivable.
uint32_t EleveCompterAbsences(double debut, double fin);
uint32_t EleveCompterAbsencesRegleesNonRecevables(double debut, double fin);
// The pupil was absent at the occurrence of the course before its occurrence of the week; False when
// there is none. Every cursor kept.
bool EleveAbsentSeancePrecedente(uint32_t eleve, uint32_t professeur, uint32_t cours, int32_t semaine);
// The current pupil's absences that start on the date's day; none out of the school year.
bool EleveParcourirAbsencesDuJour(RappelAbsence rappel, void* donnees, double date);
// The pupil's absences cut at the end of the date's day: those that start later are deleted, those
// that end later (the open ones too) end there. Nothing for a date out of the school year.
bool EleveTronquerAbsencesApresDate(uint32_t eleve, double date);
// The absences of the pupils of the current class (group) over the dates, pupil after pupil.
bool ClasseParcourirAbsences(RappelAbsence rappel, void* donnees, double de, double a);
bool GroupeParcourirAbsences(RappelAbsence rappel, void* donnees, double de, double a);
uint32_t EleveDerniereAbsence();
uint32_t EleveDebutDerniereAbsence();
// Positions on the current pupil's open absence when there is one.
bool EleveAbsenceOuverte();
bool AbsenceEstOuverte();
// The end place of the current absence; an open one ends at the last worked place of the school
// year before now, 0 when there is none (tables/viescolaire/ComptesAbsences).
uint32_t AbsenceDonnerPlaceFin();
bool MotifAbsenceEstUtilise(uint32_t motif);
// Over every absence: the earliest start date and the latest end date; 2^63 and 0 when none.
void AbsencesBornesDates(double& premiere, double& derniere);

// Texts of the current absence: dates "dd/mm", hours from the grid's captions. The period begins
// with its leading word ("le", "du") only when asked (a wide window).
std::string AbsenceTexteDateDebut();
std::string AbsenceTexteHeureDebut();
std::string AbsenceTexteDateFin();
std::string AbsenceTexteHeureFin();
std::string AbsenceTextePeriode(bool motDeTete);
// The same texts from places: a day "dd/mm", the start label of a place's slot, the end label of a
// place's slot; and the period from `debut` to `fin` (kPlaceOuverte while open: its end left out),
// led by `le` over one day and by `du` over several.
std::string AbsenceTexteDateDePlace(uint32_t place);
std::string AbsenceTexteHeureDebutDePlace(uint32_t place);
std::string AbsenceTexteHeureFinDePlace(uint32_t place);
std::string AbsenceTextePeriodeDePlaces(uint32_t debut, uint32_t fin, const std::string& le, const std::string& du);
bool SMSTypeUtiliseParAbsences(uint32_t smsType);

// A reason's flag copied into every absence of that reason (each change journalled); the three
// flags of each absence from its reason, without journal (a base being converted).
void AbsencesRecopierCauseSanteMotif(uint32_t motif);
void AbsencesRecopierRecevabiliteMotif(uint32_t motif);
void AbsencesRecopierHorsEtablissementMotif(uint32_t motif);
void AbsencesRecopierIndicateursMotif();

void InitialiserAbsences();
void FinaliserAbsences();

} // namespace tvl
