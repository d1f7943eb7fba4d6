#pragma once
// The record-store operations that the record-file layer uses, in one place.
#include <cstdint>

namespace tvl {

using TableStockage = void*;

extern thread_local int32_t StockageStatut;

void StockageCreerTable(TableStockage& table, int32_t maximum, int32_t taille, int32_t nombreIndex);
void StockageLibererTable(TableStockage table);
void StockageDupliquerTable(TableStockage table, TableStockage& copie);
bool StockageAjouterRecord(TableStockage table);
bool StockageModifierRecord(TableStockage table);
bool StockageSupprimerRecord(TableStockage table);
bool StockageAllerAuRecord(TableStockage table, uint32_t numero);
bool StockageAllerAuPremier(TableStockage table, int32_t index);
bool StockageAllerAuSuivant(TableStockage table, int32_t index);
uint32_t StockageNumeroRecordCourant(TableStockage table);
int32_t StockageNombreRecords(TableStockage table);
void StockageSauverPosition(TableStockage table);
bool StockageRestaurerPosition(TableStockage table);

} // namespace tvl
