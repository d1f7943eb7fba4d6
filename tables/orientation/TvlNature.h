#pragma once
// The natures that an orientation has for a level (passing, repeating, reorientation...): a unique
// label and a display rank that the editor swaps.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Nature {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Libelle;
    uint8_t Reserve[3];
    uint32_t Rang;
};
static_assert(sizeof(Nature) == 36 && offsetof(Nature, Rang) == 32);

constexpr uint32_t kTailleNatureBase = 32;
// The per-table file carries no rank.
constexpr uint32_t kTailleNatureFichier = 28;
constexpr uint32_t CM_CREER_NATURE_PAR_DEFAUT = 0x804D0000;
constexpr uint32_t CM_CREER_NATURE = 0x804D0100;
constexpr uint32_t CM_MODIFIER_NATURE = 0x804D0200;
constexpr uint32_t CM_SUPPRIMER_NATURE = 0x804D0300;

TVL_DECLARER_UNITE(Nature, Natures, NatureCourante)

using RappelNature = bool (*)(void* donnees);

// The new nature ranks after every other one (highest rank + 1).
bool NaturesCreer(const std::string& libelle);
bool NaturesModifier(const Nature& r);
// Without a command and unjournalled: the rank stays on this station.
bool NaturesDefinirRang(uint32_t rang);
void NaturesSupprimer();
bool NaturesTrouverParLibelle(const std::string& libelle);
bool NaturesParcourir(RappelNature rappel, void* donnees);
void NatureLibelle(std::string& texte);
void NatureLibelleCourt(uint32_t nature, std::string& texte);
void NatureParDefautDuNiveau(const std::string& codeNiveau, std::string& libelle);
void NaturesCreerParDefaut();

} // namespace tvl
