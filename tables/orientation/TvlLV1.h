#pragma once
// The first foreign languages a receiving establishment teaches: a unique label.
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct LV1 {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<12> Libelle;
    uint8_t Reserve[3];
};
static_assert(sizeof(LV1) == 24);

constexpr uint32_t kTailleLV1Disque = 20;
constexpr uint32_t CM_CREER_LV1 = 0x80560100;
constexpr uint32_t CM_MODIFIER_LV1 = 0x80560200;
constexpr uint32_t CM_SUPPRIMER_LV1 = 0x80560300;

TVL_DECLARER_UNITE(LV1, LV1s, LV1Courante)

bool LV1sCreer(const std::string& libelle);
bool LV1sModifier(const LV1& r);
bool LV1sTrouverParLibelle(const std::string& libelle);

} // namespace tvl
