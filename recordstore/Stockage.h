#pragma once
// The record store: fixed-size records numbered from 1, kept in pages that never move, with sorted
// indexes, a cursor on one current record and a record buffer through which callers read and
// write it. A table is known by its handle, the address of its record buffer, which stays the same
// for the table's whole life. Outcomes go to the per-thread StockageStatut, read right after the
// call; nothing here raises.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/LongSet.h"

namespace tvl {

// The record buffer of a table, and the table's handle: its address. Everything else of the table
// is reached from it. Cast it to the table's record type to read or write the current record.
struct TTableStockage;

template <typename T>
T& EnregistrementCourant(TTableStockage* table) {
    return *reinterpret_cast<T*>(table);
}

// Status of the last operation of the calling thread:
//   1  a record was reached with the buffer's previous key, or by number, or was inserted
//   2  a record was reached with another key than the buffer's previous one
//   0  no record there; also the success of an update, a delete, a creation or a duplication
//  -1  insert refused: the table is full        -2  insert refused: a unique index holds the key
//  -3  delete refused: no live current record    -4  update refused: no live current record
//  -5  update refused: a unique index holds the key for another record
//  -6  insert refused: no memory for a new page
extern thread_local int32_t StockageStatut;
// The unique index that refused the last insert or update, 0 when none.
extern thread_local uint32_t StockageIndexEnDoublon;

constexpr uint32_t kTailleMaxPageStockage = 262144;

// Creates an empty table (maximum 0 or -1: unlimited). Refuses, leaving the handle null and
// answering False, a record size of 0 or above 262,144 bytes (no page could hold one record).
bool StockageCreerTable(TTableStockage*& table, int32_t maximum, uint32_t tailleRecord, uint32_t nombreIndex);
// Declares index n (1 to the declared count). False, nothing changed, for a number out of range or
// once a record has been inserted.
bool StockageDefinirIndex(TTableStockage* table, uint32_t index, uint32_t nombreParties, bool unique);
// Declares part p of index n: the field's address inside the table's buffer, its size and its
// compare function. False for numbers out of range, a field outside the record, no function, or
// once a record has been inserted.
bool StockageDefinirPartieCle(TTableStockage* table, uint32_t index, uint32_t partie, const void* champ,
                              uint32_t taille, TFonctionComparaison comparer);
// Index n, not unique, compares its keys at no insert: every number inserted waits for the next
// read of the index, the first after a load sorting them all at once. For keys dear to compare
// (codes decoded first). False as StockageDefinirIndex is, and for a unique index.
bool StockageDiffererIndex(TTableStockage* table, uint32_t index);
// Frees the table (null ignored); the caller clears its handle.
void StockageLibererTable(TTableStockage* table);
// A full independent copy; a null table leaves the copy untouched.
void StockageDupliquerTable(TTableStockage* table, TTableStockage*& copie);
// The copy's records, indexes and cursor take the place of the table's under the table's own
// handle, so that a handle taken before stays good; the copy is freed. Both must be of one
// record size (a copy of the table); False, nothing changed, otherwise.
bool StockageRemplacerTable(TTableStockage* table, TTableStockage* copie);

// Moves and searches. An index number not below the number of indexes is refused: False (or 0),
// status 0, the table left as it was.
bool StockageAllerAuRecord(TTableStockage* table, uint32_t numero);
bool StockageAllerALaPosition(TTableStockage* table, uint32_t index, uint32_t position);
bool StockageAllerAuPremier(TTableStockage* table, uint32_t index);
bool StockageAllerAuDernier(TTableStockage* table, uint32_t index);
bool StockageAllerAuSuivant(TTableStockage* table, uint32_t index);
bool StockageAllerAuPrecedent(TTableStockage* table, uint32_t index);
uint32_t StockageChercherCle(TTableStockage* table, uint32_t index);
uint32_t StockagePositionCourante(TTableStockage* table, uint32_t index);
uint32_t StockagePositionDuRecord(TTableStockage* table, uint32_t numero, uint32_t index);
uint32_t StockageRecordALaPosition(TTableStockage* table, uint32_t position, uint32_t index);

bool StockageAjouterRecord(TTableStockage* table);
// A whole file read into an empty table: until the end of the load its adds go into every index
// unchecked, each unique index then sorted once and its duplicates seen side by side, instead of
// one search per record. False, nothing changed, for a table that is not empty. Anything that
// reads a unique index, changes or deletes a record meanwhile ends the load first.
bool StockageCommencerChargement(TTableStockage* table);
// Ends the load. When a unique index holds some key twice, the load's adds are made again one by
// one: the answer is the ranks (from 0, in the order of the adds) of those refused, which are not
// in the table; the table is then as the one-by-one adds would have left it.
std::vector<uint32_t> StockageFinirChargement(TTableStockage* table);
bool StockageChargementEnCours(TTableStockage* table);
bool StockageModifierRecord(TTableStockage* table);
bool StockageSupprimerRecord(TTableStockage* table);
uint32_t StockageNumeroRecordCourant(TTableStockage* table);
uint32_t StockageNombreRecords(TTableStockage* table);
// Copies live record n as the table holds it into `copie` (`taille` bytes, at most the record's
// size), leaving the cursor, the buffer and StockageStatut as they were: a reader that moves
// nothing. False, the copy untouched, for a number that is not live or a size above the record's.
bool StockageLireRecord(TTableStockage* table, uint32_t numero, void* copie, uint32_t taille);

void StockageSauverPosition(TTableStockage* table);
bool StockageRestaurerPosition(TTableStockage* table);

// Replaces record numbers by their positions in the index (ascending); dead numbers are dropped.
void StockageConvertirEnPositions(TypeTableauIndices& ensemble, TTableStockage* table, uint32_t index);

// Walks: the action answers True to stop; the filter True to keep the record. Both find the
// record in the table's buffer.
using TActionStockage = bool (*)(void* argument);
using TFiltreStockage = bool (*)(void* argument);
bool StockageParcourir(TTableStockage* table, uint32_t index, TActionStockage action, void* argumentAction,
                       TFiltreStockage filtre, void* argumentFiltre, bool sauverPosition);
using TMethodeStockage = std::function<bool(void* argument)>;
bool StockageParcourirAvecMethodes(TTableStockage* table, uint32_t index, void* argumentAction,
                                   const TMethodeStockage& action, const TMethodeStockage& filtre,
                                   void* argumentFiltre, bool sauverPosition);

// Description of a table, for the record-file layer and the checks.
uint32_t StockageTailleRecord(TTableStockage* table);
uint32_t StockageNombreIndex(TTableStockage* table);  // index 0 included
uint32_t StockageCapacite(TTableStockage* table);
uint32_t StockageRecordsParPage(TTableStockage* table);
// The free numbers, ascending, as a value set owned by the table and rebuilt on each call.
const TypeTableauIndices* StockageNumerosLibres(TTableStockage* table);

// Saves the cursor of a table for the life of the object: exactly one restore for each save,
// whatever path leaves the scope. Restaurer restores early (once).
class TPositionSauvee {
public:
    explicit TPositionSauvee(TTableStockage* table) : table_(table) { StockageSauverPosition(table); }
    ~TPositionSauvee() { Restaurer(); }
    bool Restaurer() {
        TTableStockage* t = table_;
        table_ = nullptr;
        return t && StockageRestaurerPosition(t);
    }
    TPositionSauvee(const TPositionSauvee&) = delete;
    TPositionSauvee& operator=(const TPositionSauvee&) = delete;

private:
    TTableStockage* table_;
};

} // namespace tvl
