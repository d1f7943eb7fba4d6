#pragma once
// How a pupil is kept at school: day pupil, half-boarder or boarder. A regime is a label and a kind
// whose bits the meal and boarding features test; each pupil refers to a regime for the previous
// and the current year. The unit also keeps the selection of regimes of the meal-absence recaps.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RegimeEleve {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<35> Libelle;
    uint8_t Genre;   // bit 0: midday meal at school, bit 1: boarding
    uint8_t Internat; // cleared by the boarding order
    uint8_t Remplissage[2];
};
static_assert(sizeof(RegimeEleve) == 48 && offsetof(RegimeEleve, Libelle) == 8 && offsetof(RegimeEleve, Genre) == 44 &&
              offsetof(RegimeEleve, Internat) == 45);

constexpr uint32_t CM_CREER_REGIMEELEVE = 0x80240100;
constexpr uint32_t CM_MODIFIER_REGIMEELEVE = 0x80240200;
constexpr uint32_t CM_MODIFIER_LIBELLE_REGIMEELEVE = 0x80240201;
constexpr uint32_t CM_MODIFIER_GENRE_REGIMEELEVE = 0x80240202;
constexpr uint32_t CM_SUPPRIMER_REGIMEELEVE = 0x80240300;

// The kinds of the regimes' count (record events of ".RGM"), subscribed by the pupils table: either
// year's regime, with what clears it before a regime goes (each pupil rewritten whole); the current
// year's regime alone (0: some pupil has none).
constexpr int kRegimeEleves = 0;
constexpr int kRegimeCourantEleves = 1;

// The regimes selected by the meal-absence recaps, 0 standing for no regime; ascending.
extern std::vector<uint32_t> SelectionRegimes;

TVL_DECLARER_UNITE(RegimeEleve, RegimesEleve, RegimeEleveCourant)

void RegimesEleveCreerParDefaut();

bool CreerRegimeEleve(const std::string& libelle, uint8_t genre);
bool RemplacerRegimeEleve(const RegimeEleve& image);
bool ModifierLibelleRegimeEleve(const std::string& libelle);
bool ModifierGenreRegimeEleve(uint8_t genre);
void SupprimerRegimeEleve();
bool RegimeEleveEstUtilise();
bool RegimesEleveTrouverParLibelle(const std::string& libelle);
// Record number of the regime of that label, 0 when none; cursor kept.
uint32_t TrouverRegimeEleve(const std::string& libelle);
uint32_t IdentRegimeEleveParLibelle(const std::string& libelle);
bool RegimeEleveEstCourantDUnEleve(uint32_t regime);
uint32_t PremierRegimeUtiliseDuTableau(const std::vector<uint32_t>& liste, bool& trouve);
uint32_t RegimesEleveCompterUtilises();
uint32_t RegimesDuTableauCompterUtilises(const std::vector<uint32_t>& liste);
bool RegimeEleveEstDemiPension();
bool RegimeEleveEstInternat();
bool RegimeEleveDonneEstDemiPension(uint32_t regime);
bool RegimeEleveDonneEstInternat(uint32_t regime);
void LireLibelleRegimeEleve(bool internesSeulement, std::string& texte);
void RegimesEleveRecalculerUtilises(bool forcer);
using RappelRegimeEleve = bool (*)(void* donnees);
bool RegimesEleveParcourir(RappelRegimeEleve rappel, void* donnees);

} // namespace tvl
