#pragma once
// The reasons a pupil's absence can be given: a short code, a unique label, a colour, the three
// flags an absence takes over with its reason (health cause, receivable, outside the
// establishment), the letter and SMS templates proposed to the family, and whether the reason is an
// exemption, whose absences count for nothing on the report card.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct MotifAbsence {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<2> Code;
    ShortString<28> Libelle;
    uint32_t Couleur; // 0x00BBGGRR
    uint8_t CauseSante;
    uint8_t Recevable;
    uint8_t HorsEtablissement;
    uint8_t Remplissage1;
    uint32_t LettreType; // record number of the letter templates, 0: none
    uint8_t Dispense;    // 1: an exemption reason
    uint8_t Remplissage2[3];
    uint32_t SMSType; // record number of the SMS templates, 0: none
};
static_assert(sizeof(MotifAbsence) == 60 && offsetof(MotifAbsence, Code) == 8 && offsetof(MotifAbsence, Libelle) == 11 &&
              offsetof(MotifAbsence, Couleur) == 40 && offsetof(MotifAbsence, CauseSante) == 44 &&
              offsetof(MotifAbsence, LettreType) == 48 && offsetof(MotifAbsence, Dispense) == 52 &&
              offsetof(MotifAbsence, SMSType) == 56);

constexpr uint32_t CM_CREER_MOTIFABSENCE_PAR_DEFAUT = 0x80400000;
constexpr uint32_t CM_CREER_MOTIFABSENCE = 0x80400100;
constexpr uint32_t CM_MODIFIER_MOTIFABSENCE = 0x80400200;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_MOTIFABSENCE = 0x80400201;
constexpr uint32_t CM_MODIFIER_DISPENSE_MOTIFABSENCE = 0x80400202;
constexpr uint32_t CM_MODIFIER_SMSTYPE_MOTIFABSENCE = 0x80400203;
constexpr uint32_t CM_SUPPRIMER_MOTIFABSENCE = 0x80400300;

constexpr uint32_t kNombreMotifsAbsenceParDefaut = 18;

// The kind of the reasons' count (record events of ".MOS"), subscribed by the absences table: which
// reasons its absences have (0: some absence has none).
constexpr int kMotifAbsenceAbsences = 0;

TVL_DECLARER_UNITE(MotifAbsence, MotifsAbsence, MotifAbsenceCourant)

uint32_t MotifsAbsenceNombre();
// A record of the retired 20-byte table of older files (its ident and label of at most 15
// characters) becomes a reason; a refused insert fails the load.
void MotifsAbsenceLireAncien(uint32_t ident, const std::string& libelle);
// Reasons of another base's per-table file, matched by label.
void MotifsAbsenceImporter(FluxBase& flux);

// The label cut to 28 characters; False when it is taken (case ignored): the counter unchanged.
bool MotifAbsenceCreer(const std::string& libelle);
void MotifsAbsenceCreerParDefaut();
// The whole record, its file key and ident kept; refused when a template does not exist.
bool MotifAbsenceModifier(const MotifAbsence& r);
// Refused (False, nothing changed) when neither 0 nor an existing template.
bool MotifAbsenceModifierLettreType(uint32_t lettre);
bool MotifAbsenceModifierSMSType(uint32_t smsType);
// Announced with both values (".MOS" modified, ChampModifie::DispenseMotifAbsence): the absences
// of the reason count their report-card half-days again.
bool MotifAbsenceModifierDispense(uint8_t valeur);
// The absences keep the record number of a deleted reason.
void MotifAbsenceSupprimer();
bool MotifsAbsenceSupprimerParNumero(uint32_t numero);
uint32_t MotifsAbsenceIdentDe(uint32_t numero);
using RappelMotifAbsence = bool (*)(void* donnees);
bool MotifsAbsenceParcourir(RappelMotifAbsence rappel, void* donnees);
// The record numbers of every reason, in label order.
std::vector<uint32_t> MotifsAbsenceNumeros();
uint8_t MotifAbsenceDispense(uint32_t numero);

bool MotifAbsenceCourantEstUtilise();
bool AbsencesAvecMotif(uint32_t motif);
uint32_t PremierMotifAbsenceUtiliseDe(const LongSet& motifs, bool& trouve);
uint32_t CompterMotifsAbsenceUtilises();
uint32_t CompterMotifsAbsenceUtilisesDe(const LongSet& motifs);
bool AucunMotifAbsenceUtiliseDe(const LongSet& motifs);

// The SMS templates' side: some reason proposes the template; every reason proposing it is given
// none, each through its own mutator.
bool MotifsAbsenceUtilisentSMSType(uint32_t smsType);
void MotifsAbsenceRetirerSMSType(uint32_t smsType);

} // namespace tvl
