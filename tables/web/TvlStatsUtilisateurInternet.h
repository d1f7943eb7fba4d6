#pragma once
// The web connections table: one record per web account and school year, with the days of each
// calendar month on which the account connected. The web server writes it through the per-table
// files; this program defines, loads, saves and reads it, and never changes a record. A record
// read that does not hold (audience, rank, a day its month lacks, an unknown guardian) stays in the
// table, as the server wrote it, with a trace line, and is left out of every figure.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "tables/UniteTable.h"

namespace tvl {

// Audience codes of both usage tables.
enum PublicInternet : uint8_t {
    kPublicProfesseurs = 1,
    kPublicParents = 2,
    kPublicEleves = 3,
    kPublicMaitresDeStage = 4,
};
constexpr bool EstPublicInternet(uint32_t p) { return p >= kPublicProfesseurs && p <= kPublicMaitresDeStage; }

constexpr int kNumeroTableStatsUtilisateurInternet = 116;
constexpr uint32_t kTailleStatsUtilisateurInternetDisque = 64;

struct StatUtilisateurInternet {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Public;
    // Run-time only, never on disk: the guardians record was deleted while another record of the
    // audience already named nobody at that rank; the record counts nowhere and is written with none.
    uint8_t SansPersonne;
    uint8_t Remplissage[2];
    uint32_t Personne;     // a guardians record; 0: none
    int32_t RangPersonne;  // parents: guardian 1 or 2 of that record
    uint32_t Jours[12];    // January first; bit d (1 .. 31): connected on day d
};
static_assert(sizeof(StatUtilisateurInternet) == 68 && offsetof(StatUtilisateurInternet, Public) == 8 &&
              offsetof(StatUtilisateurInternet, Personne) == 12 && offsetof(StatUtilisateurInternet, Jours) == 20);

TVL_DECLARER_UNITE(StatUtilisateurInternet, StatsUtilisateurInternet, StatUtilisateurInternetCourant)

// The disk images, 64 bytes in every base version; `ancien`: a base older than 8.0, whose audience
// codes were 0 parents and 1 teachers.
void StatsUtilisateurInternetVersDisque(const StatUtilisateurInternet& r, uint8_t* disque);
void StatsUtilisateurInternetDepuisDisque(const uint8_t* disque, StatUtilisateurInternet& r, bool ancien);
uint8_t PublicInternetAncien(uint8_t code);

// Why the record cannot be counted; empty when it can. The days are checked against the months
// of the school year that starts on `premiereDate`.
std::string DefautStatUtilisateurInternet(const StatUtilisateurInternet& r, double premiereDate);

// Each record of the audience, as a value, in the order of the audience index.
void StatsUtilisateurInternetParcourirPublic(uint8_t public_, const std::function<void(const StatUtilisateurInternet&)>& action);

} // namespace tvl
