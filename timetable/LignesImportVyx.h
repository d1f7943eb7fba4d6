#pragma once
// A staging row found by its ident, for the timetable product's readers.
#include <cstdint>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"

namespace tvl {

// The row of that ident in the store's index (its ident index by default), copied; the store's
// cursor kept. False when the store does not exist or holds no such row.
template <typename Ligne>
bool LigneImportParIdent(TTableStockage* store, int32_t ident, Ligne& ligne, uint32_t index = kIndexImportIdent) {
    if (!store) return false;
    TPositionSauvee garde(store);
    Ligne cle{};
    cle.Ident = ident;
    EnregistrementCourant<Ligne>(store) = cle;
    StockageChercherCle(store, index);
    if (StockageStatut != 1) return false;
    ligne = EnregistrementCourant<Ligne>(store);
    return true;
}

// The record numbers of the store's rows in the order of the index; the store's cursor kept.
inline std::vector<uint32_t> RangeesImportVyx(TTableStockage* store, uint32_t index = kIndexImportIdent) {
    std::vector<uint32_t> v;
    if (!store) return v;
    TPositionSauvee garde(store);
    for (bool ok = StockageAllerAuPremier(store, index); ok; ok = StockageAllerAuSuivant(store, index))
        v.push_back(StockageNumeroRecordCourant(store));
    return v;
}

template <typename Ligne>
Ligne LireLigneImportVyx(TTableStockage* store, uint32_t numero) {
    Ligne l{};
    StockageLireRecord(store, numero, &l, sizeof l);
    return l;
}

// Writes the row back over its record; the store's cursor kept.
template <typename Ligne>
void EcrireLigneImportVyx(TTableStockage* store, uint32_t numero, const Ligne& l) {
    TPositionSauvee garde(store);
    if (!StockageAllerAuRecord(store, numero)) return;
    EnregistrementCourant<Ligne>(store) = l;
    StockageModifierRecord(store);
}

} // namespace tvl
