#pragma once
// The places where punishments are carried out: a unique name (case ignored) per record. Six places
// are created in an empty table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct LieuDossier {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<40> Nom;
};
static_assert(sizeof(LieuDossier) == 52 && offsetof(LieuDossier, Nom) == 8);

constexpr uint32_t CM_CREER_LIEU_DOSSIER_PAR_DEFAUT = 0x80840000;
constexpr uint32_t CM_CREER_LIEU_DOSSIER = 0x80840100;
constexpr uint32_t CM_MODIFIER_LIEU_DOSSIER = 0x80840200;
constexpr uint32_t CM_SUPPRIMER_LIEU_DOSSIER = 0x80840300;

constexpr uint32_t kNombreLieuxDossierParDefaut = 6;

TVL_DECLARER_UNITE(LieuDossier, LieuxDossier, LieuDossierCourant)

void LieuDossierVider(LieuDossier& r);
uint32_t LieuxDossierNombre();
// The name cut to 40 characters, case ignored.
bool LieuxDossierTrouverParNom(const std::string& nom);
// Empty for 0 or a missing place; cursor kept.
std::string LieuDossierDonnerNom(uint32_t numero);
// Every place in name order; the callback may change or delete its record. Cursor kept.
using RappelLieuDossier = bool (*)(void* donnees);
bool LieuxDossierParcourir(RappelLieuDossier rappel, void* donnees);

// False when the name is taken (case ignored): the counter put back.
bool LieuDossierCreer(const LieuDossier& r);
// Only in an empty table.
void LieuxDossierCreerParDefaut();
bool LieuDossierModifier(const LieuDossier& r);
// Does not itself test whether a punishment is carried out there.
void LieuDossierSupprimer();

} // namespace tvl
