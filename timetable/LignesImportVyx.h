#pragma once
// A staging row found by its ident, for the timetable product's readers.
#include <cstdint>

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

} // namespace tvl
