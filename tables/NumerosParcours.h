#pragma once
// The record numbers a walk of a family's form (callback, data) visits, in its order, for a caller
// that reads the rows as values afterwards.
#include <cstdint>
#include <utility>
#include <vector>

#include "recordstore/Stockage.h"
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

} // namespace tvl
