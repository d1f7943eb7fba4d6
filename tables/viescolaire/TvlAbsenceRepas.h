#pragma once
// The meals a pupil missed, one record a pupil and day (midday, evening), with whether the absence
// is settled and the state of the letter and SMS sent to the family. Every meal absence owns a
// follow-up, created and deleted with it. Also the walks, counts and texts that the absence
// screens, the follow-up lists and the mail merge read.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LongSet.h"
#include "tables/UniteTable.h"

namespace tvl {

struct AbsenceRepas {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve; // record number
    uint32_t Reserve;
    double Date;
    uint8_t Repas; // bit 0 midday, bit 1 evening
    uint8_t Regle;
    uint32_t LettreType; // record number, 0 none
    double DateEcheance;
    uint8_t Selection;
    uint32_t SMSType; // record number, 0 none
    uint8_t SelectionSMS;
};
static_assert(offsetof(AbsenceRepas, Date) == 16 && offsetof(AbsenceRepas, Repas) == 24 && offsetof(AbsenceRepas, LettreType) == 28 &&
              offsetof(AbsenceRepas, DateEcheance) == 32 && offsetof(AbsenceRepas, SMSType) == 44 && sizeof(AbsenceRepas) == 56);

constexpr uint32_t kTailleAbsenceRepas = 48;
constexpr uint32_t kTailleAbsenceRepasAncienne = 24;

constexpr uint32_t CM_CREER_ABSENCEREPAS = 0x80480100;
constexpr uint32_t CM_MODIFIER_GENREREPAS_ABSENCEREPAS = 0x80480201;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_ABSENCEREPAS = 0x80480202;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_ABSENCEREPAS_DU_TABLEAU = 0x80480203;
constexpr uint32_t CM_MODIFIER_DATE_ECHEANCE_ABSENCEREPAS = 0x80480204;
constexpr uint32_t CM_MODIFIER_DATE_ECHEANCE_ABSENCEREPAS_DU_TABLEAU = 0x80480205;
constexpr uint32_t CM_MODIFIER_SELECTION_ABSENCEREPAS = 0x80480206;
constexpr uint32_t CM_MODIFIER_SELECTION_ABSENCEREPAS_DU_TABLEAU = 0x80480207;
constexpr uint32_t CM_MODIFIER_ABSENCEREPAS_PUBLIPOSTAGE = 0x80480208;
constexpr uint32_t CM_MODIFIER_SMSTYPE_ABSENCEREPAS = 0x80480209;
constexpr uint32_t CM_MODIFIER_SELECTION_SMS_ABSENCEREPAS = 0x8048020B;
constexpr uint32_t CM_MODIFIER_SELECTION_SMS_ABSENCEREPAS_DU_TABLEAU = 0x8048020C;
constexpr uint32_t CM_MODIFIER_REGLEMENT_ABSENCEREPAS = 0x8048020D;
constexpr uint32_t CM_MODIFIER_REGLEMENT_ABSENCEREPAS_DU_TABLEAU = 0x8048020E;
constexpr uint32_t CM_SUPPRIMER_ABSENCEREPAS = 0x80480300;

// The criteria of the mail merge, as the mail merge fills them (56 bytes).
struct CriteresPublipostage {
    double DateDebut;
    double DateFin;
    uint8_t Reserve1[4];
    uint8_t Reglement; // bit 0 settled records, bit 1 records not settled
    uint8_t Reserve2[28];
    uint8_t EcheanceSeulement;
    uint8_t Reserve3[6];
};
static_assert(sizeof(CriteresPublipostage) == 56 && offsetof(CriteresPublipostage, DateFin) == 8 &&
              offsetof(CriteresPublipostage, Reglement) == 20 && offsetof(CriteresPublipostage, EcheanceSeulement) == 49);

TVL_DECLARER_UNITE(AbsenceRepas, AbsencesRepas, AbsenceRepasCourante)
uint32_t AbsencesRepasTailleDisque(uint32_t nombre);

bool CreerAbsenceRepas(uint32_t eleve, uint8_t repas, double date);
// Of the current pupil; meal 0 midday, 1 evening.
void MarquerRepasManque(int repas, double date);
void EffacerRepasManque(int repas, double date);
void SupprimerAbsenceRepas();
bool SupprimerAbsenceRepasNumero(uint32_t numero);
void SupprimerAbsencesRepasListe(const LongSet& absences);
void SupprimerAbsencesRepasEleve();

bool ModifierGenreRepasAbsenceRepas(uint8_t repas);
bool ModifierReglementAbsenceRepas(bool regle);
bool ModifierDateEcheanceAbsenceRepas(double date);
bool ModifierSelectionAbsenceRepas(bool selection);
bool ModifierSelectionSMSAbsenceRepas(bool selection);
bool ModifierLettreTypeAbsenceRepas(uint32_t lettre);
bool ModifierSMSTypeAbsenceRepas(uint32_t smsType);
bool ModifierAbsenceRepasPublipostage(uint32_t lettre, bool selection, double echeance);
// On return each set holds the records changed.
void ModifierReglementAbsencesRepasDuTableau(LongSet& absences, bool regle);
void ModifierLettreTypeAbsencesRepasDuTableau(LongSet& absences, uint32_t lettre);
void ModifierDateEcheanceAbsencesRepasDuTableau(LongSet& absences, double date);
void ModifierSelectionAbsencesRepasDuTableau(LongSet& absences, bool selection);
void ModifierSelectionSMSAbsencesRepasDuTableau(LongSet& absences, bool selection);
// No set command of its own: each meal is changed under the one-meal command.
void ModifierSMSTypeAbsencesRepasDuTableau(LongSet& absences, uint32_t smsType);

// Queries and walks: the first non-zero answer of the callback stops a walk and is returned.
using RappelAbsencesRepas = int (*)(void* donnees);
bool ChercherAbsenceRepasEleve(double date);
int AbsencesRepasParcourir(RappelAbsencesRepas rappel, void* donnees);
int ParcourirAbsencesRepasEleve(RappelAbsencesRepas rappel, void* donnees);
int ParcourirAbsencesRepasElevePlaces(RappelAbsencesRepas rappel, void* donnees, int32_t premiere, int32_t derniere);
int ParcourirAbsencesRepasEleveDate(RappelAbsencesRepas rappel, void* donnees, double date);
int ParcourirAbsencesRepasEleveFiltre(const CriteresPublipostage& criteres, RappelAbsencesRepas rappel, void* donnees);
int ParcourirAbsencesRepasClasse(RappelAbsencesRepas rappel, void* donnees, double debut, double fin);
uint32_t CompterRepasManquesEleve(double debut, double fin);
uint32_t CompterRepasNonReglesClasse(uint32_t classe, double debut, double fin);
void FormaterAbsenceRepas(std::string& texte);
bool AbsenceRepasDansPeriode(double debut, double fin);
// The current record's day, as its first and last dates; False without one.
bool DatesAbsenceRepasCourante(double& debut, double& fin);
bool AbsenceRepasSatisfaitCriteres(const CriteresPublipostage& criteres);
void DatesExtremesAbsencesRepas(double& premiere, double& derniere);

// After a load of a base older than 9.0.0: every meal absence gets its follow-up.
void AbsencesRepasCompleterSuivis();
void AbsencesRepasCompleterSuivisApresChargement(bool fusion);

} // namespace tvl
