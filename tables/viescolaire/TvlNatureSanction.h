#pragma once
// The natures a sanction can have: a unique label, a kind the rules act on (0 warning, 1 reprimand,
// 2 temporary exclusion, 3 definitive exclusion, 4 the school's own) and the letter and SMS
// templates proposed to the family. One nature of each fixed kind exists in every base and cannot
// be deleted. The unit announces the records' events through TUniteTable (created, deleted).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct NatureSanction {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<50> Libelle;
    uint8_t Genre;
    uint32_t LettreType; // record number of the letter templates, 0: none
    uint32_t SMSType;    // record number of the SMS templates, 0: none
};
static_assert(sizeof(NatureSanction) == 68 && offsetof(NatureSanction, Libelle) == 8 &&
              offsetof(NatureSanction, Genre) == 59 && offsetof(NatureSanction, LettreType) == 60 &&
              offsetof(NatureSanction, SMSType) == 64);

constexpr uint32_t kTailleNatureSanction = 64;

enum GenreNatureSanction : uint8_t {
    kSanctionAvertissement = 0,
    kSanctionBlame = 1,
    kSanctionExclusionTemporaire = 2,
    kSanctionExclusionDefinitive = 3,
    kSanctionPropre = 4,
};

constexpr uint32_t CM_CREER_NATURE_SANCTION_PAR_DEFAUT = 0x808D0000;
constexpr uint32_t CM_CREER_NATURE_SANCTION = 0x808D0100;
constexpr uint32_t CM_MODIFIER_NATURE_SANCTION = 0x808D0200;
constexpr uint32_t CM_MODIFIER_LETTRE_NATURE_SANCTION = 0x808D0201;
constexpr uint32_t CM_MODIFIER_SMS_NATURE_SANCTION = 0x808D0202;
constexpr uint32_t CM_SUPPRIMER_NATURE_SANCTION = 0x808D0300;

TVL_DECLARER_UNITE(NatureSanction, NaturesSanction, NatureSanctionCourante)

void NatureSanctionVider(NatureSanction& r);
uint32_t NaturesSanctionNombre();
uint32_t NaturesSanctionTailleDisque();
bool NaturesSanctionTrouverParGenreEtLibelle(uint8_t genre, const std::string& libelle);
bool NaturesSanctionTrouverParLibelle(const std::string& libelle);

// The kind of a nature (cursor kept); 0 for record 0 or a missing record.
uint8_t NatureSanctionDonnerGenre(uint32_t numero);
std::string NatureSanctionLireLibelle();
// The label is one of the four defaults' texts, compared exactly.
bool NatureSanctionEstParDefaut(const NatureSanction& r);

// Some sanction has the current nature.
bool NatureSanctionEstUtilisee();
// Used, or of a fixed kind: the settings screen does not delete it.
bool NatureSanctionEstProtegee();

using RappelNatureSanction = bool (*)(void* donnees);
bool NaturesSanctionParcourir(RappelNatureSanction rappel, void* donnees);
std::vector<uint32_t> NaturesSanctionNumeros();

// The label cut to 50 characters; False when it or the kind-and-label pair is taken (case
// ignored): the counter put back, nothing journalled.
bool NatureSanctionCreer(const std::string& libelle, uint8_t genre);
// The four fixed natures; a label already there is not made again.
void NaturesSanctionCreerParDefaut();
// Every field but the file key and ident.
bool NatureSanctionModifier(const NatureSanction& r);
// Refused (False, nothing changed) when neither 0 nor an existing template.
bool NatureSanctionModifierLettreType(uint32_t lettre);
bool NatureSanctionModifierSMSType(uint32_t smsType);
// Does not ask NatureSanctionEstProtegee: the caller does.
bool NatureSanctionSupprimer();

} // namespace tvl
