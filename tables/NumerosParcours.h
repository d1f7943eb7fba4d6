#pragma once
// The record numbers a walk of a family's form (callback, data) visits, in its order, for a caller
// that reads the rows as values afterwards.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/UniteTable.h"

namespace tvl {

template <class Parcours>
std::vector<uint32_t> NumerosParcours(Parcours&& parcourir, const TUniteTable& unite) {
    std::pair<TTableStockage*, std::vector<uint32_t>> c{unite.Table(), {}};
    if (!c.first) return {};
    parcourir(
        [](void* p) {
            auto& c = *static_cast<std::pair<TTableStockage*, std::vector<uint32_t>>*>(p);
            c.second.push_back(StockageNumeroRecordCourant(c.first));
            return false;
        },
        &c);
    return c.second;
}

// The record numbers of an index's order (0: record order).
inline std::vector<uint32_t> NumerosIndex(const TUniteTable& unite, uint32_t index) {
    std::vector<uint32_t> n;
    TTableStockage* t = unite.Table();
    if (!t) return n;
    ParcourirIndex(unite, index, [&] { return n.push_back(StockageNumeroRecordCourant(t)), false; });
    return n;
}

// Each record of the list made current in turn, for the texts that read the current record; the
// cursor is put back after.
inline void VisiterNumeros(const TUniteTable& unite, const std::vector<uint32_t>& numeros, const std::function<void(uint32_t)>& action) {
    TTableStockage* t = unite.Table();
    if (!t) return;
    TPositionSauvee position(t);
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(t, n)) action(n);
}

} // namespace tvl
