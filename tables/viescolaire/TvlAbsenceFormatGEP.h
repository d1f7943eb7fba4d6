#pragma once
// Pupils' absences and lateness in the form of the ministry's older administrative software: a
// begin and an end date-time, a reason and a quantity (half-days of an absence, the value of a
// lateness). Besides the table, the half-day counts from the absence sequences, the fitting of a
// new record among a pupil's records, the merge of touching ones, the sums of the report cards and
// the conversion into the program's own absences and lateness.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tables/UniteTable.h"

namespace tvl {

constexpr uint8_t kGenreGEPAbsence = 0, kGenreGEPRetard = 1;

struct AbsenceFormatGEP {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve;
    uint32_t Motif; // absence reason for kind 0, lateness reason for kind 1; 0: none
    double Debut;
    double Fin;
    uint8_t Genre;
    uint8_t Reserve[3];
    float DemiJournees;   // kind 0
    int32_t ValeurRetard; // kind 1
};
static_assert(sizeof(AbsenceFormatGEP) == 48 && offsetof(AbsenceFormatGEP, Debut) == 16 &&
              offsetof(AbsenceFormatGEP, Genre) == 32 && offsetof(AbsenceFormatGEP, DemiJournees) == 36);

constexpr uint32_t kTailleAbsenceFormatGEP = 40;

constexpr uint32_t CM_CREER_ABSENCEFORMATGEP_PAR_DEFAUT = 0x80440000;
constexpr uint32_t CM_CREER_ABSENCEFORMATGEP = 0x80440100;
constexpr uint32_t CM_MODIFIER_ABSENCEFORMATGEP = 0x80440200;
constexpr uint32_t CM_MODIFIER_MOTIF_ABSENCEFORMATGEP = 0x80440201;
constexpr uint32_t CM_MODIFIER_DEBUT_ABSENCEFORMATGEP = 0x80440202;
constexpr uint32_t CM_MODIFIER_FIN_ABSENCEFORMATGEP = 0x80440203;
constexpr uint32_t CM_MODIFIER_DJ_ABSENCEFORMATGEP = 0x80440204;
constexpr uint32_t CM_MODIFIER_RETARD_ABSENCEFORMATGEP = 0x80440205;
constexpr uint32_t CM_SUPPRIMER_ABSENCEFORMATGEP = 0x80440300;

TVL_DECLARER_UNITE(AbsenceFormatGEP, AbsencesFormatGEP, AbsenceFormatGEPCourante)
void AbsenceFormatGEPVider(AbsenceFormatGEP& r);

// The pupil must exist, the reason exist in the reasons of the kind or be 0; the quantity kept is
// the half-days for an absence, the value for a lateness. The new record is current.
bool CreerAbsenceFormatGEP(uint8_t genre, uint32_t eleve, uint32_t motif, double debut, double fin, float demiJournees,
                           int32_t valeurRetard);
// Over the current record, its file key and ident kept.
bool ModifierAbsenceFormatGEP(const AbsenceFormatGEP& r);
bool ModifierMotifAbsenceFormatGEP(uint32_t motif);
bool ModifierDebutAbsenceFormatGEP(double debut);
bool ModifierFinAbsenceFormatGEP(double fin);
// The current record's begin and end (a lateness's arrival) written in one change, each only where
// it differs from the record as stored; refused (False, nothing written) without a current record or
// with an end before the begin.
bool ModifierBornesAbsenceFormatGEP(double debut, double fin);
bool ModifierDemiJourneesAbsenceFormatGEP(float demiJournees);
bool ModifierRetardAbsenceFormatGEP(int32_t valeur);
void SupprimerAbsenceFormatGEP();
bool SupprimerAbsenceFormatGEPNumero(uint32_t numero);
void SupprimerAbsencesFormatGEP(const std::set<uint32_t>& numeros);
// Every record of both kinds of the current pupil.
void EleveSupprimerAbsencesFormatGEP();

// The current pupil's records of the kind that meet the days from debut to fin (dates); the record
// is current during the call; stops on a True answer.
bool EleveParcourirAbsencesFormatGEP(uint8_t genre, const std::function<bool()>& action, double debut, double fin);
uint32_t EleveCompterAbsencesFormatGEP(uint8_t genre, double debut, double fin);
double EleveDemiJourneesFormatGEP(double debut, double fin);
int32_t EleveRetardsFormatGEP(double debut, double fin);
bool EleveEstAbsentFormatGEP(uint8_t genre, uint32_t eleve, double dateHeure);
uint32_t AbsencesFormatGEPCompterAbsences();
uint32_t AbsencesFormatGEPCompterRetards();
uint32_t AbsencesFormatGEPCompterMotifAbsence();
uint32_t AbsencesFormatGEPCompterMotifRetard();

// The preference of raw counting: every half-day holding part of an absence counts as one.
extern bool DemiJourneesBrutesFormatGEP;
// Half-days of a record from the absence sequences and the worked half-days of the calendar.
double DemiJourneesFormatGEP(const AbsenceFormatGEP& r, bool brut);
double AbsenceFormatGEPDemiJournees(bool brut);
// The quantity a new record gets among the pupil's overlapping ones; with supprimer, those go.
double AbsenceFormatGEPAjuster(const AbsenceFormatGEP& nouveau, bool supprimer);
// For the current pupil: the records of the kind over [debut, fin] cut back, split or deleted.
void AbsencesFormatGEPFaireDeLaPlace(uint8_t genre, double debut, double fin);
// For the current pupil: touching absences of one reason made one, their quantities added.
void AbsencesFormatGEPFusionner(uint8_t genre);
bool CreerAbsenceFormatGEPAjustee(uint8_t genre, uint32_t motif, int32_t valeurRetard, float demiJournees, double debut,
                                  double fin);

// -1 when the text does not convert; the first "." stands for the decimal separator.
double LireReelFormatGEP(const std::string& texte);
int32_t LireEntierFormatGEP(const std::string& texte);

// The records staged by the import of the administrative software's database, in this table's
// memory form (pupil and reason record numbers): one record made for each whose pupil exists and
// has an administrative code; the number made.
uint32_t ImporterAbsencesFormatGEP(const std::vector<AbsenceFormatGEP>& importees);
// The whole table turned into the program's absences and lateness: the hour grid first fitted to
// the absence sequences, then each record of the school year converted and deleted (one that
// cannot be placed stays), and what falls on closed days trimmed or removed.
void ConvertirAbsencesFormatGEP();
// After a load, in modification mode and outside a merge, when the base does not keep this format,
// the table has records and the absences table has none: the conversion.
void AbsencesFormatGEPApresChargement();

} // namespace tvl
