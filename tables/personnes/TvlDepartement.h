#pragma once
// The French departments, by their two-character code: the places refer to them, the imports find
// them by code and create the missing ones.
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Departement {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<2> Code;
    ShortString<30> Libelle;
    uint8_t Remplissage[2];
};
static_assert(sizeof(Departement) == 44 && offsetof(Departement, Code) == 8 && offsetof(Departement, Libelle) == 11);

constexpr uint32_t CM_CREER_DEPARTEMENT = 0x80210100;

TVL_DECLARER_UNITE(Departement, Departements, DepartementCourant)

bool CreerDepartement(const std::string& code, const std::string& libelle);
// Positions on the department of that code (cut to 2); True on an exact match.
bool DepartementsTrouverParCode(const std::string& code);

} // namespace tvl
