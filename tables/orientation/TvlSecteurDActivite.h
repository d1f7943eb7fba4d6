#pragma once
// The sectors of activity a speciality belongs to: a unique label and a display rank that the
// editor swaps.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct SecteurDActivite {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<30> Libelle;
    uint8_t Reserve;
    uint32_t Rang;
};
static_assert(sizeof(SecteurDActivite) == 44 && offsetof(SecteurDActivite, Rang) == 40);

constexpr uint32_t kTailleSecteurBase = 40;
// The per-table file carries no rank.
constexpr uint32_t kTailleSecteurFichier = 36;
constexpr uint32_t CM_CREER_SECTEURDACTIVITE_PAR_DEFAUT = 0x804F0000;
constexpr uint32_t CM_CREER_SECTEURDACTIVITE = 0x804F0100;
constexpr uint32_t CM_MODIFIER_SECTEURDACTIVITE = 0x804F0200;
constexpr uint32_t CM_SUPPRIMER_SECTEURDACTIVITE = 0x804F0300;

TVL_DECLARER_UNITE(SecteurDActivite, SecteursDActivite, SecteurDActiviteCourant)

// The new sector ranks after every other one (highest rank + 1).
bool SecteursDActiviteCreer(const std::string& libelle);
bool SecteursDActiviteModifier(const SecteurDActivite& r);
// Without a command and unjournalled: the rank stays on this station.
bool SecteursDActiviteDefinirRang(uint32_t rang);
void SecteursDActiviteSupprimer();
bool SecteursDActiviteTrouverParLibelle(const std::string& libelle);
void SecteursDActiviteCreerParDefaut();

} // namespace tvl
