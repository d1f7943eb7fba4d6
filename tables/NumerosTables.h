#pragma once
// Record numbers read out of a unit's orders and walks, so that a screen keeps numbers and reads each
// record by its number (LireEnregistrement) instead of holding the table's cursor.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"

namespace tvl {

// The numbers a walk of the family's form (callback, data) makes current in the unit's table, in the
// walk's order.
template <class Parcours>
std::vector<uint32_t> NumerosDuParcours(const TUniteTable& unite, Parcours&& parcourir) {
    struct Collecte {
        const TUniteTable* Unite;
        std::vector<uint32_t> Numeros;
    } c{&unite, {}};
    parcourir(
        [](void* p) {
            auto* c = static_cast<Collecte*>(p);
            c->Numeros.push_back(StockageNumeroRecordCourant(c->Unite->Table()));
            return false;
        },
        &c);
    return c.Numeros;
}

// The numbers of one of the unit's orders, cursor kept.
inline std::vector<uint32_t> NumerosDansIndex(const TUniteTable& unite, uint32_t index) {
    std::vector<uint32_t> v;
    TTableStockage* t = unite.Table();
    if (!t) return v;
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, index); ok; ok = StockageAllerAuSuivant(t, index)) v.push_back(StockageNumeroRecordCourant(t));
    return v;
}

// A record's 1-based position in one of the unit's orders, cursor kept; 0 for 0 or no table.
inline uint32_t PositionDansIndex(const TUniteTable& unite, uint32_t numero, uint32_t index) {
    return numero && unite.Table() ? StockagePositionDuRecord(unite.Table(), numero, index) : 0;
}

// The record at a 1-based position of one of the unit's orders, cursor kept; 0 past its end, for 0 or
// with no table.
inline uint32_t NumeroALaPosition(const TUniteTable& unite, uint32_t position, uint32_t index) {
    return position && unite.Table() ? StockageRecordALaPosition(unite.Table(), position, index) : 0;
}

// The unit's current record number; 0 with none or no table. What a dialog that chooses a record
// leaves current.
inline uint32_t NumeroCourant(const TUniteTable& unite) { return unite.Table() ? StockageNumeroRecordCourant(unite.Table()) : 0; }

// Runs the action with the unit's record of that number current, cursor kept, for the table's rules
// that act on the current record. False without running it for 0, no table or a free number; else
// the action's answer (True for an action that answers nothing).
template <class Action>
bool SurEnregistrement(const TUniteTable& unite, uint32_t numero, Action&& action) {
    TTableStockage* t = unite.Table();
    if (!t || numero == 0) return false;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, numero)) return false;
    if constexpr (std::is_void_v<decltype(action())>) {
        action();
        return true;
    } else {
        return bool(action());
    }
}

} // namespace tvl
