#pragma once
// The web page-hits table: one record per page kind, audience and day, with the number of reads.
// Written by the web server through the per-table files, never by this program; a record read that
// does not hold (audience, page kind, negative hits) stays as written, with a trace line, and is
// left out of every figure.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "tables/UniteTable.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"

namespace tvl {

constexpr int kNumeroTableStatsPageInternet = 117;
constexpr uint32_t kTailleStatsPageInternetDisque = 32;
// Page kinds 0 .. 35: the tab kinds of the web spaces.
constexpr uint32_t kNombrePagesInternet = 36;

struct StatPageInternet {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Page;
    uint8_t Public;
    uint8_t Remplissage[6];
    double Date;
    int32_t Visites;
    int32_t Valeurs[3]; // carried unchanged to and from the disk
};
static_assert(sizeof(StatPageInternet) == 40 && offsetof(StatPageInternet, Page) == 8 && offsetof(StatPageInternet, Date) == 16 &&
              offsetof(StatPageInternet, Visites) == 24);

TVL_DECLARER_UNITE(StatPageInternet, StatsPageInternet, StatPageInternetCourant)

void StatsPageInternetVersDisque(const StatPageInternet& r, uint8_t* disque);
// `ancien`: a base older than 8.0, with its audience codes and page numbers.
void StatsPageInternetDepuisDisque(const uint8_t* disque, StatPageInternet& r, bool ancien);
uint8_t PageInternetAncienne(uint8_t page);

// Why the record cannot be counted; empty when it can.
std::string DefautStatPageInternet(const StatPageInternet& r);

// The records of the audience dated from `debut` to `fin` (whole days, both included), as values,
// in the order of the (audience, date) index.
void StatsPageInternetParcourirPublic(uint8_t public_, double debut, double fin,
                                      const std::function<void(const StatPageInternet&)>& action);

} // namespace tvl
