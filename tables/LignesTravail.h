#pragma once
// The work tables a screen lists (an export's rows built for its screen), seen by record number: the
// screen holds each row as a value beside its number, and the routines that work on a current row
// are handed that number, so that no window moves the record store's cursor itself.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "recordstore/Stockage.h"

namespace tvl {

template <class R>
struct LigneTravail {
    uint32_t Numero = 0;
    R Ligne{};
};

// Every row in the order of that index (1 and above), as values; the cursor kept.
template <class R>
std::vector<LigneTravail<R>> LireLignesTravail(TTableStockage* table, uint32_t index) {
    static_assert(std::is_trivially_copyable_v<R>);
    std::vector<LigneTravail<R>> lignes;
    if (!table) return lignes;
    TPositionSauvee position(table);
    for (bool ok = StockageAllerAuPremier(table, index); ok; ok = StockageAllerAuSuivant(table, index))
        lignes.push_back({StockageNumeroRecordCourant(table), EnregistrementCourant<R>(table)});
    return lignes;
}

// The row of that number made current; False when it is not there.
bool PlacerLigneTravail(TTableStockage* table, uint32_t numero);
// The row of that number rewritten by `changer` on the current record; the cursor kept.
template <class R, class F>
bool ModifierLigneTravail(TTableStockage* table, uint32_t numero, F changer) {
    if (!table) return false;
    TPositionSauvee position(table);
    if (!PlacerLigneTravail(table, numero)) return false;
    changer(EnregistrementCourant<R>(table));
    return StockageModifierRecord(table);
}
// The row of that number deleted; False when it is not there.
bool SupprimerLigneTravail(TTableStockage* table, uint32_t numero);
// The record at that position of an index (1-based); 0 when none.
uint32_t NumeroALaPositionTravail(TTableStockage* table, uint32_t index, uint32_t position);

} // namespace tvl
