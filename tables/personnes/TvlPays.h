#pragma once
// The countries: a code, a name and the adjective of nationality. Pupils refer to a country for
// their nationality and their address, guardians for their address, places for where they lie.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tables/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Pays {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<3> Code;
    ShortString<30> Nom;
    ShortString<30> Nationalite;
    uint8_t Remplissage[2];
};
static_assert(sizeof(Pays) == 76 && offsetof(Pays, Code) == 8 && offsetof(Pays, Nom) == 12 &&
              offsetof(Pays, Nationalite) == 43);

constexpr uint32_t CM_CREER_PAYS_PAR_DEFAUT = 0x80200000;
constexpr uint32_t CM_CREER_PAYS = 0x80200100;
constexpr uint32_t CM_MODIFIER_CODE_PAYS = 0x80200201;
constexpr uint32_t CM_MODIFIER_NOM_PAYS = 0x80200202;
constexpr uint32_t CM_MODIFIER_NATIONALITE_PAYS = 0x80200203;
constexpr uint32_t CM_SUPPRIMER_PAYS = 0x80200300;

// The kinds of the countries' count (record events of ".PAY"), in the order a country's deletion
// clears them: the pupils' nationality, the pupils' address, and the guardians' (both guardians of
// a record, rewritten once). Only the nationality makes a country used.
constexpr int kPaysNationaliteEleves = 0;
constexpr int kPaysAdresseEleves = 1;
constexpr int kPaysResponsables = 2;

TVL_DECLARER_UNITE(Pays, Pays, PaysCourant)

void PaysCreerParDefaut();

bool CreerPays(const std::string& code, const std::string& nom, const std::string& nationalite);
bool ModifierCodePays(const std::string& code);
bool ModifierNomPays(const std::string& nom);
bool ModifierNationalitePays(const std::string& nationalite);
void SupprimerPays();
bool PaysEstUtilise();
bool PaysTrouverParNom(const std::string& nom);
bool PaysTrouverParNationalite(const std::string& nationalite);
void LireNomPays(std::string& texte);
void LireNationalitePays(std::string& texte);
// Read as values, the cursor kept: the countries in name order (ident, name); the ident of the
// country of a name (case ignored), 0 for none; the name of an ident, empty for none.
std::vector<std::pair<uint32_t, std::string>> PaysListerParNom();
uint32_t PaysIdentDeNom(const std::string& nom);
std::string PaysNomDeIdent(uint32_t ident);

} // namespace tvl
