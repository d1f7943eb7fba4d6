#pragma once
// The records of a table moved one by one when a unique key may be held for a while by a record
// still to move: the dated tables' origin shifts and grid conversions.
#include <cstdint>
#include <functional>
#include <vector>

#include "recordstore/Stockage.h"

namespace tvl {

// The records of a table moved one by one, each by `deplacer` on the table's current record, which
// answers False while its new place is still held by another one to move: those are tried again from
// the last, turn after turn, while a turn moves one (a damaged table must not hang the program). The
// numbers that could not move are returned.
std::vector<uint32_t> DeplacerEnregistrements(TTableStockage* table, const std::vector<uint32_t>& numeros,
                                              const std::function<bool()>& deplacer);

} // namespace tvl
