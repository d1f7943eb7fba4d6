/*
 * Places, deletes or finds a work table's row by number or position, answering false or 0 for a
 * null table or a zero argument without calling the store.
 */
#include "tables/LignesTravail.h"

namespace tvl {

bool PlacerLigneTravail(TTableStockage* table, uint32_t numero) {
    return table && numero != 0 && StockageAllerAuRecord(table, numero);
}

bool SupprimerLigneTravail(TTableStockage* table, uint32_t numero) {
    // The deletion acts on the current record, so it runs only once the row is placed. The cursor
    // is not put back.
    return PlacerLigneTravail(table, numero) && StockageSupprimerRecord(table);
}

uint32_t NumeroALaPositionTravail(TTableStockage* table, uint32_t index, uint32_t position) {
    return table && position != 0 ? StockageRecordALaPosition(table, position, index) : 0;
}

} // namespace tvl
