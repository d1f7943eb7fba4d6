#pragma once
// Sort tables of list screens and printouts: one work row per record to show, up to three text
// keys taken from the chosen columns, the record's handle and the caller's own bytes. The screen
// walks index 1 (ascending), index 3 (descending) or finds a record's row by index 2.
#include <cstdint>
#include <string_view>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

struct LigneTableDeTri {
    ShortString<40> Cle1;
    ShortString<40> Cle2;
    ShortString<40> Cle3;
    uint32_t Enregistrement;
    uint8_t Libre[268]; // the caller's values
};
static_assert(sizeof(LigneTableDeTri) == 396);

constexpr uint32_t kIndexTriCroissant = 1, kIndexTriEnregistrement = 2, kIndexTriDecroissant = 3;

// The descending order of a key part: the exact reverse of the ascending one (the same French
// order, case ignored), so that reversing a sort reverses the list.
int32_t ComparerCleDeTriDecroissant(const void* a, const void* b, uint32_t taille);

// Frees the table the variable holds, then creates an empty one in it.
void CreerTableDeTri(TTableStockage*& table);
void LibererTableDeTri(TTableStockage*& table);
inline LigneTableDeTri& LigneTri(TTableStockage* table) { return EnregistrementCourant<LigneTableDeTri>(table); }
// The first 40 characters of the text.
void CopierCleDeTri(std::string_view texte, ShortString<40>& cle);
// "yyyymmdd", so that dates sort as text in time order.
void CopierDateDansCleDeTri(ShortString<40>& cle, double date);

} // namespace tvl
