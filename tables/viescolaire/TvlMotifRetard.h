#pragma once
// The reasons a pupil's lateness can be given: a short code, a unique label, a colour, and the
// letter and SMS templates proposed when a lateness gets it. Built like the absence reasons,
// without the flags of the absences.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct MotifRetard {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<2> Code;
    ShortString<28> Libelle;
    uint32_t Couleur;    // 0x00BBGGRR
    uint32_t LettreType; // record number of the letter templates, 0: none
    uint32_t SMSType;    // record number of the SMS templates, 0: none
};
static_assert(sizeof(MotifRetard) == 52 && offsetof(MotifRetard, Code) == 8 && offsetof(MotifRetard, Libelle) == 11 &&
              offsetof(MotifRetard, Couleur) == 40 && offsetof(MotifRetard, LettreType) == 44 &&
              offsetof(MotifRetard, SMSType) == 48);

constexpr uint32_t CM_CREER_MOTIFRETARD_PAR_DEFAUT = 0x80430000;
constexpr uint32_t CM_CREER_MOTIFRETARD = 0x80430100;
constexpr uint32_t CM_MODIFIER_MOTIFRETARD = 0x80430200;
constexpr uint32_t CM_MODIFIER_LETTRE_TYPE_MOTIFRETARD = 0x80430201;
constexpr uint32_t CM_MODIFIER_SMSTYPE_MOTIFRETARD = 0x80430203;
constexpr uint32_t CM_SUPPRIMER_MOTIFRETARD = 0x80430300;

constexpr uint32_t kNombreMotifsRetardParDefaut = 13;

// The kind of the lateness reasons' count (record events of ".MOR"), subscribed by the lateness
// table: which reasons its lateness records have (0: some has none).
constexpr int kMotifRetardRetards = 0;

TVL_DECLARER_UNITE(MotifRetard, MotifsRetard, MotifRetardCourant)

uint32_t MotifsRetardNombre();
// Reasons of another base's per-table file, matched by label.
void MotifsRetardImporter(FluxBase& flux);

// The label cut to 28 characters; False when it is taken (case ignored): the counter unchanged.
bool MotifRetardCreer(const std::string& libelle);
void MotifsRetardCreerParDefaut();
// The whole record, its file key and ident kept; refused when a template does not exist.
bool MotifRetardModifier(const MotifRetard& r);
// Refused (False, nothing changed) when neither 0 nor an existing template.
bool MotifRetardModifierLettreType(uint32_t lettre);
bool MotifRetardModifierSMSType(uint32_t smsType);
// The lateness records keep the record number of a deleted reason.
void MotifRetardSupprimer();
bool MotifsRetardSupprimerParNumero(uint32_t numero);
using RappelMotifRetard = bool (*)(void* donnees);
bool MotifsRetardParcourir(RappelMotifRetard rappel, void* donnees);
// The record numbers of every reason, in label order.
std::vector<uint32_t> MotifsRetardNumeros();

bool MotifRetardCourantEstUtilise();
bool RetardsAvecMotif(uint32_t motif);
uint32_t PremierMotifRetardUtiliseDe(const LongSet& motifs, bool& trouve);
uint32_t CompterMotifsRetardUtilises();
uint32_t CompterMotifsRetardUtilisesDe(const LongSet& motifs);
bool AucunMotifRetardUtiliseDe(const LongSet& motifs);

// The SMS templates' side, as for the absence reasons.
bool MotifsRetardUtilisentSMSType(uint32_t smsType);
void MotifsRetardRetirerSMSType(uint32_t smsType);

} // namespace tvl
