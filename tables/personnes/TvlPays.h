#pragma once
// The countries: a code, a name and the adjective of nationality. Pupils refer to a country for
// their nationality and their address, guardians for their address, places for where they lie.
#include <cstdint>
#include <string>

#include "tables/personnes/Referentiels.h"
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

// What the countries need of the pupils and guardians tables, installed by them.
struct PersonnesPourPays {
    ReferencesVersTable NationaliteEleves; // ".ELE"
    ReferencesVersTable AdresseEleves;     // ".ELE"
    ReferencesVersTable Responsables;      // ".REP": both guardians of a record, rewritten once
};
extern PersonnesPourPays PersonnesPays;

TUniteTable& UnitePays();
DescriptionTable DescriptionPays();
Pays& PaysCourant();

void PaysInitialiserEnregistrement(Pays& r);
void PaysCreerParDefaut();
TVL_DECLARER_FAMILLE(Pays)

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

void InitialiserPays();
void FinaliserPays();

} // namespace tvl
