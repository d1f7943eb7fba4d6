#pragma once
// A pupil's lateness: the grid place at which he arrived late, why, how many minutes, whether it is
// settled, and which letter or SMS goes to the family or to the internship company. Also the walks,
// counts and texts the school-life screens read, the entry on the grids (never where the pupil is
// absent), and the conversions that keep places right when the hour grid or the year's first date
// changes. Announces its creations, changes and deletions through the common unit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Retard {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Place;
    uint32_t Eleve;           // record numbers below, 0 none
    uint32_t Motif;
    uint8_t Regle;
    uint32_t LettreType;
    uint32_t LettreTypeEntreprise;
    double DateEcheance;      // 0 no letter due, 1 due at once
    uint8_t Selection;
    uint32_t SMSType;
    uint8_t SelectionSMS;
    ShortString<8> CodeEtablissement;
    int32_t Duree;            // minutes, 0 not given
    uint32_t Professeur;      // 0: the school-life office
    uint8_t SelectionEntreprise;
};
static_assert(offsetof(Retard, Place) == 8 && offsetof(Retard, Regle) == 20 && offsetof(Retard, LettreType) == 24 &&
              offsetof(Retard, DateEcheance) == 32 && offsetof(Retard, SMSType) == 44 &&
              offsetof(Retard, CodeEtablissement) == 49 && offsetof(Retard, Duree) == 60 &&
              offsetof(Retard, SelectionEntreprise) == 68 && sizeof(Retard) == 72);

constexpr uint32_t kTailleRetard = 72;

constexpr uint32_t CM_CREER_RETARD = 0x80450100;
constexpr uint32_t CM_MODIFIER_RETARD = 0x80450200;
constexpr uint32_t CM_MODIFIER_PLACE_RETARD = 0x80450201;
constexpr uint32_t CM_MODIFIER_REGLEMENT_RETARD = 0x80450202;
constexpr uint32_t CM_MODIFIER_REGLEMENT_RETARDS_DU_TABLEAU = 0x80450203;
constexpr uint32_t CM_MODIFIER_MOTIFRETARD_RETARD = 0x80450204;
constexpr uint32_t CM_MODIFIER_MOTIF_RETARDS_DU_TABLEAU = 0x80450205;
constexpr uint32_t CM_CONVERTIRRET_JOURSOUVRES = 0x80450206;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_RETARD = 0x80450207;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_RETARDS_DU_TABLEAU = 0x80450208;
constexpr uint32_t CM_MODIFIER_DATE_ECHEANCE_RETARD = 0x80450209;
constexpr uint32_t CM_MODIFIER_DATE_ECHEANCE_RETARDS_DU_TABLEAU = 0x8045020A;
constexpr uint32_t CM_MODIFIER_SELECTION_RETARD = 0x8045020B;
constexpr uint32_t CM_MODIFIER_SELECTION_RETARDS_DU_TABLEAU = 0x8045020C;
constexpr uint32_t CM_MODIFIER_RETARD_PUBLIPOSTAGE = 0x8045020D;
constexpr uint32_t CM_MODIFIER_SMSTYPE_RETARD = 0x8045020E;
constexpr uint32_t CM_MODIFIER_SMSTYPE_RETARDS_DU_TABLEAU = 0x8045020F;
constexpr uint32_t CM_MODIFIER_SELECTION_SMS_RETARD = 0x80450210;
constexpr uint32_t CM_MODIFIER_SELECTION_SMS_RETARDS_DU_TABLEAU = 0x80450211;
constexpr uint32_t CM_MODIFIER_DUREE_RETARD = 0x80450212;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_ENTREPRISE_RETARD = 0x80450213;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_ENTREPRISE_RETARDS_DU_TABLEAU = 0x80450214;
constexpr uint32_t CM_SUPPRIMER_RETARD = 0x80450300;
constexpr uint32_t CM_SUPPRIMER_RETARDS_DU_TABLEAU = 0x80450301;
// The grid and first-date conversions, each one bracket.
constexpr uint32_t CM_CONVERTIR_GRILLE_RETARDS = 0x80450400;
constexpr uint32_t CM_DECALER_ORIGINE_RETARDS = 0x80450401;

TUniteTable& UniteRetards();
DescriptionTable DescriptionRetards();
Retard& RetardCourant();
TVL_UNITE_DU_RECORD(Retard, UniteRetards)
TVL_DECLARER_FAMILLE(Retards)
void RetardInitialiserEnregistrement(Retard& r);
bool RetardsTrouverParCle(uint32_t cle);
uint32_t RetardsNombre();
void RetardsRecalerDernierIdent();

// Creation: the pupil must exist, the reason be 0 or exist; one lateness per pupil and place. A
// refusal changes nothing, the ident counter included. The code is cut to 8 characters.
bool RetardCreer(uint32_t eleve, uint32_t place, uint32_t motif, uint32_t professeur, const std::string& code, int32_t duree);

// Changes of the current lateness; True when the store took it.
bool RetardModifier(const Retard& r);
// Refused on a place the pupil has a lateness at already.
bool RetardModifierPlace(uint32_t place);
bool RetardModifierReglement(bool valeur);
// Refused (False, nothing changed) for a reason, template or SMS type that is neither 0 nor found.
bool RetardModifierMotif(uint32_t motif);
bool RetardModifierLettreType(uint32_t lettre);
bool RetardModifierLettreTypeEntreprise(uint32_t lettre);
bool RetardModifierSMSType(uint32_t smsType);
bool RetardModifierDateEcheance(double date);
bool RetardModifierSelection(bool valeur);
bool RetardModifierSelectionSMS(bool valeur);
bool RetardModifierDuree(int32_t minutes);
bool RetardModifierPublipostage(uint32_t lettre, bool selection, double echeance);

// The same change for each record of the set; on return the set holds the records changed.
void RetardsModifierReglementDuTableau(LongSet& retards, bool valeur);
void RetardsModifierMotifDuTableau(LongSet& retards, uint32_t motif);
void RetardsModifierLettreTypeDuTableau(LongSet& retards, uint32_t lettre);
void RetardsModifierLettreTypeEntrepriseDuTableau(LongSet& retards, uint32_t lettre);
void RetardsModifierDateEcheanceDuTableau(LongSet& retards, double date);
void RetardsModifierSelectionDuTableau(LongSet& retards, bool valeur);
void RetardsModifierSMSTypeDuTableau(LongSet& retards, uint32_t smsType);
void RetardsModifierSelectionSMSDuTableau(LongSet& retards, bool valeur);

// Deletion of the current lateness, of one by number, of a set (the set keeps those left), and of
// every lateness of the pupils table's current pupil.
bool RetardSupprimer();
bool RetardsSupprimerParNumero(uint32_t numero);
void RetardsSupprimerDuTableau(LongSet& retards);
void EleveSupprimerRetards();

// Walks: each record is current during the callback, which may change or delete it; the first
// callback answering True stops the walk, whose result it is. Cursor kept.
using RappelRetard = bool (*)(void* donnees);
bool RetardsParcourir(RappelRetard rappel, void* donnees);
// The pupils table's current pupil's lateness by place.
bool EleveParcourirRetards(RappelRetard rappel, void* donnees);
// ... whose place is in the date's day; none out of the school year.
bool EleveParcourirRetardsDuJour(RappelRetard rappel, void* donnees, double date);
bool EleveParcourirRetardsEntrePlaces(uint32_t de, uint32_t a, RappelRetard rappel, void* donnees);
// The lateness of the pupils of the current class over the dates, pupil after pupil.
bool ClasseParcourirRetards(RappelRetard rappel, void* donnees, double de, double a);
// The current pupil's lateness whose day is in [de, a] (whole days).
uint32_t EleveCompterRetards(double de, double a);
// Unsettled lateness dated in [de, a], of the class's pupils (0: of everybody).
uint32_t CompterRetardsNonRegles(uint32_t classe, double de, double a);
bool RetardEstDansPeriode(double de, double a);
// Leaves the cursor on the lateness found.
bool EleveARetardAPlace(uint32_t place);
bool EleveARetardEntrePlaces(uint32_t de, uint32_t a);
uint32_t EleveDernierRetard();
uint32_t ElevePlaceDernierRetard();
// Over every lateness: the first and last dates; 2^63 and 0 when none.
void RetardsBornesDates(double& premiere, double& derniere);
bool MotifRetardEstUtilise(uint32_t motif);
// The course the current lateness happened in (the pupil's course at its place): its first teacher,
// its subject; 0 when there is none.
uint32_t RetardDonnerProfesseurDuCours();
uint32_t RetardDonnerMatiereDuCours();

// Texts of the current lateness: "dd/mm", the start caption of its slot, the minutes or "-".
std::string RetardTexteDate();
std::string RetardTexteHeure();
std::string RetardDonnerDureeTexte();
// The same duration text for a number of minutes.
std::string RetardTexteDuree(int32_t minutes);

// Entry on the grids. 1 when the current pupil is absent at the place, else 2 when he has an open
// absence that started before it, else 0.
int EleveConflitAbsence(uint32_t place);
// A lateness at the place for each pupil who is neither absent there nor under an open absence;
// the others are told in one message. Answers how many were created.
uint32_t ElevesSaisirRetard(const std::vector<uint32_t>& eleves, uint32_t place, uint32_t motif, uint32_t professeur,
                            int32_t duree);
// The grids' toggle: when one of the pupils has a lateness at the place, every one of theirs there
// is deleted, and lateness with the reason given are entered again unless that reason was the
// common one of those deleted; otherwise lateness are entered.
void ElevesBasculerRetard(const std::vector<uint32_t>& eleves, uint32_t place, uint32_t motif, uint32_t professeur,
                          int32_t duree);

// Lateness on closed weekdays or public holidays deleted.
void RetardsSupprimerJoursNonOuvres();
// After a change of the hour grid (from the old minutes per place and places per day to the
// current ones): each lateness keeps its time of day; those past the new day are deleted, and two
// that fall in one slot keep the first.
void RetardsConvertirGrilleHoraire(int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour);
// After the grid's origin moved from `ancienneOrigine` to the current one: each lateness keeps its
// date; those before the new origin or past the year are deleted.
void RetardsDecalerOrigine(double ancienneOrigine);
// Every lateness moved into the exchange-format table (kind lateness, one place long, value 1);
// one the table refuses stays.
void RetardsConvertirEnAbsencesFormatGEP();

void InitialiserRetards();
void FinaliserRetards();

} // namespace tvl
