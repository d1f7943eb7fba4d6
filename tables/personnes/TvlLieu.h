#pragma once
// The places (towns): a label, the department and the country they lie in. Pupils refer to their
// place of birth; the imports find places by label and create the missing ones.
#include <cstdint>
#include <string>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Lieu {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Departement; // record number in the departments, 0: none
    uint32_t Pays;        // record number in the countries, 0: none
    ShortString<30> Libelle;
    uint8_t Remplissage[1];
};
static_assert(sizeof(Lieu) == 48 && offsetof(Lieu, Departement) == 8 && offsetof(Lieu, Pays) == 12 &&
              offsetof(Lieu, Libelle) == 16);

constexpr uint32_t CM_CREER_LIEU = 0x80220100;
constexpr uint32_t CM_MODIFIER_DEPARTEMENT_LIEU = 0x80220201;
constexpr uint32_t CM_MODIFIER_PAYS_LIEU = 0x80220202;
constexpr uint32_t CM_MODIFIER_LIBELLE_LIEU = 0x80220203;
constexpr uint32_t CM_SUPPRIMER_LIEU = 0x80220300;

// The kind of the places' count (record events of ".LIE"): the pupils born there, subscribed by
// the pupils table with what clears their place of birth before a place goes.
constexpr int kLieuNaissanceEleves = 0;

TVL_DECLARER_UNITE(Lieu, Lieux, LieuCourant)

bool CreerLieu(uint32_t departement, uint32_t pays, const std::string& libelle);
bool ModifierDepartementLieu(uint32_t departement);
bool ModifierPaysLieu(uint32_t pays);
bool ModifierLibelleLieu(const std::string& libelle);
void SupprimerLieu();
bool ChercherLieuParLibelle(const std::string& libelle);
bool LieuEstUtilise();
using RappelLieu = bool (*)(void* donnees);
bool LieuxParcourir(RappelLieu rappel, void* donnees);
// The places of the current country.
bool ParcourirLieuxDuPays(RappelLieu rappel, void* donnees);
void FormaterLieu(std::string& texte);
void PurgerLieux();
void LieuxPurgerApresChargement();

} // namespace tvl
