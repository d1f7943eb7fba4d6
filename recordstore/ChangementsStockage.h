#pragma once
// The store's counts of changes, for a reader that keeps answers drawn from the records: while the
// counts it saw have not moved, no record it read has changed. Kept by recordstore/Stockage.cpp.
#include <cstdint>

namespace tvl {

struct TTableStockage;

// The records added, changed and deleted, all tables together, the creations and frees of tables
// counted too.
uint64_t StockageChangements();
// One table's changes since its creation (0 for no table).
uint64_t StockageChangementsTable(TTableStockage* table);
// A figure that no other table's life shares (0 for no table).
uint64_t StockageNaissanceTable(TTableStockage* table);

} // namespace tvl
