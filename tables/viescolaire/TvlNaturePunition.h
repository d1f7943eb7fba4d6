#pragma once
// The natures a punishment can have: a unique name (case ignored), a kind (0 exclusion from a course,
// 1 detention, 2 community work, 3 extra homework, 4 other) and the letter and SMS templates a new
// punishment of that nature receives. Four natures, one per kind 0 to 3, are the defaults and are
// never to be deleted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct NaturePunition {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<50> Nom;
    uint8_t Genre;
    uint32_t LettreType; // record numbers, 0 none
    uint32_t SMSType;
};
static_assert(sizeof(NaturePunition) == 68 && offsetof(NaturePunition, Nom) == 8 && offsetof(NaturePunition, Genre) == 59 &&
              offsetof(NaturePunition, LettreType) == 60 && offsetof(NaturePunition, SMSType) == 64);

constexpr uint8_t kGenrePunitionExclusion = 0;
constexpr uint8_t kGenrePunitionRetenue = 1;
constexpr uint8_t kGenrePunitionTIG = 2;
constexpr uint8_t kGenrePunitionDevoir = 3;
constexpr uint8_t kGenrePunitionAutre = 4;

constexpr uint32_t CM_CREER_NATURE_PUNITION_PAR_DEFAUT = 0x808C0000;
constexpr uint32_t CM_CREER_NATURE_PUNITION = 0x808C0100;
constexpr uint32_t CM_MODIFIER_NATURE_PUNITION = 0x808C0200;
constexpr uint32_t CM_MODIFIER_LETTRE_NATURE_PUNITION = 0x808C0201;
constexpr uint32_t CM_MODIFIER_SMS_NATURE_PUNITION = 0x808C0202;
constexpr uint32_t CM_MODIFIER_GENRE_NATURE_PUNITION = 0x808C0203;
constexpr uint32_t CM_SUPPRIMER_NATURE_PUNITION = 0x808C0300;

TVL_DECLARER_UNITE(NaturePunition, NaturesPunition, NaturePunitionCourante)

// Every field 0 but the kind, 4 (other).
void NaturePunitionVider(NaturePunition& r);
uint32_t NaturesPunitionNombre();
bool NaturesPunitionTrouverParNom(const std::string& nom);
bool NaturesPunitionTrouverParGenreEtNom(uint8_t genre, const std::string& nom);
// The first nature of the kind in name order made current; False when none has that kind.
bool NaturePunitionPositionnerSurGenre(uint8_t genre);
// Its record number, 0 when none; cursor kept.
uint32_t NaturePunitionDeGenre(uint8_t genre);
std::string NaturePunitionDonnerNom();
// The kind of a nature by record number; 4 for 0 or a missing one. Cursor kept.
uint8_t NaturePunitionGenreDe(uint32_t numero);

using RappelNaturePunition = bool (*)(void* donnees);
bool NaturesPunitionParcourir(RappelNaturePunition rappel, void* donnees);

// The name compared character for character with the four default names.
bool NaturePunitionEstParDefaut(const NaturePunition& r);

// The name cut to 50 characters; False when the name is taken (case ignored): the counter put back.
bool NaturePunitionCreer(const std::string& nom, uint8_t genre);
// Only the default names missing are created.
void NaturesPunitionCreerParDefaut();
bool NaturePunitionModifier(const NaturePunition& r);
// Refused (False, nothing changed) when neither 0 nor an existing template.
bool NaturePunitionModifierLettreType(uint32_t lettre);
bool NaturePunitionModifierSMSType(uint32_t smsType);
bool NaturePunitionModifierGenre(uint8_t genre);
// Does not itself test that the nature is protected.
void NaturePunitionSupprimer();

} // namespace tvl
