#pragma once
// The zones a receiving establishment lies in: a unique label and a display rank that the editor
// swaps.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Zone {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Rang;
    ShortString<20> Libelle;
    uint8_t Reserve[3];
};
static_assert(sizeof(Zone) == 36 && offsetof(Zone, Libelle) == 12);

constexpr uint32_t kTailleZoneBase = 32;
// The per-table file carries no rank.
constexpr uint32_t kTailleZoneFichier = 28;
constexpr uint32_t CM_CREER_ZONE_PAR_DEFAUT = 0x80530000;
constexpr uint32_t CM_CREER_ZONE = 0x80530100;
constexpr uint32_t CM_MODIFIER_ZONE = 0x80530200;
constexpr uint32_t CM_SUPPRIMER_ZONE = 0x80530300;

TVL_DECLARER_UNITE(Zone, Zones, ZoneCourante)

// The new zone ranks after every other one (highest rank + 1).
bool ZonesCreer(const std::string& libelle);
bool ZonesModifier(const Zone& r);
// Without a command and unjournalled: the rank stays on this station.
bool ZonesDefinirRang(uint32_t rang);
void ZonesSupprimer();
bool ZonesTrouverParLibelle(const std::string& libelle);
void ZonesCreerParDefaut();

} // namespace tvl
