#pragma once
// The staging stores and the base's units as the imports read them: rows as values and records
// found by a test, so that the imports make no call to the record store themselves.
#include <cstdint>
#include <functional>

#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/UniteTable.h"

namespace tvl {

// Each row of the store in the order of that index, as a copy; stops when f answers true.
template <class Ligne>
void ParcourirLignesImport(TTableStockage* store, uint32_t index, const std::function<bool(const Ligne&)>& f) {
    if (!store) return;
    for (bool ok = StockageAllerAuPremier(store, index); ok; ok = StockageAllerAuSuivant(store, index)) {
        const Ligne ligne = EnregistrementCourant<Ligne>(store);
        if (f(ligne)) return;
    }
}

inline uint32_t NombreLignesImport(TTableStockage* store) { return store ? StockageNombreRecords(store) : 0; }

// The record made current; false when it is gone.
inline bool AllerAuRecordUnite(const TUniteTable& unite, uint32_t numero) { return StockageAllerAuRecord(unite.Table(), numero); }

// The first record of the unit, in its first index's order, that answers the test, made current;
// 0 when none.
inline uint32_t ChercherDansUnite(const TUniteTable& unite, const std::function<bool()>& egal) {
    uint32_t trouve = 0;
    ParcourirIndex(unite, 0, [&] {
        if (!egal()) return false;
        trouve = NumeroCourant(unite);
        return true;
    });
    if (trouve) AllerAuRecordUnite(unite, trouve);
    return trouve;
}

} // namespace tvl
