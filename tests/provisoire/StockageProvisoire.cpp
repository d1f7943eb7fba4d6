// Stand-in record store for the record-file layer's tests until the real store is merged: records by
// number, smallest free number reused, a cursor and a position stack; index 0 only.
#include <cstring>
#include <vector>

#include "recordstore/NetStockage.h"

namespace tvl {

// Outcome of the thread's last operation: 1 when a record has been reached or added, 0 after a
// failed move, a change or a deletion that went through, negative when a change or a deletion had
// no current record.
thread_local int32_t StockageStatut = 0;

namespace {
// One table with its record buffer. The buffer opens with a pointer back to this structure, and
// the handle given to callers is the address just after that pointer, so they read and write
// fields directly through it. The buffer is never resized once created, which keeps the handle
// valid.
struct Table {
    std::vector<uint8_t> tampon; // first: the handle is its address
    int32_t taille;
    std::vector<std::vector<uint8_t>> records; // empty vector: free number
    // Number of the current record, from 1; 0 means none.
    uint32_t courant = 0;
    std::vector<uint32_t> pile;
};
// Reads the pointer stored just before the handle, so a null handle must be turned away before
// coming here.
Table* T(TableStockage t) { return *reinterpret_cast<Table**>(static_cast<uint8_t*>(t) - sizeof(Table*)); }
TableStockage Poignee(Table* t) { return t->tampon.data() + sizeof(Table*); }
// Number 0, a number past the end and a freed number all count as absent.
bool Vivant(Table* t, uint32_t n) { return n >= 1 && n <= t->records.size() && !t->records[n - 1].empty(); }
} // namespace

void StockageCreerTable(TableStockage& table, int32_t, int32_t taille, int32_t) {
    auto* t = new Table;
    // Record sizes are rounded up to even: 7 becomes 8, 8 stays 8.
    t->taille = taille + (taille & 1);
    t->tampon.assign(sizeof(Table*) + static_cast<size_t>(t->taille), 0);
    std::memcpy(t->tampon.data(), &t, sizeof t);
    table = Poignee(t);
    StockageStatut = 0;
}

void StockageLibererTable(TableStockage table) {
    if (table) delete T(table);
}

void StockageDupliquerTable(TableStockage table, TableStockage& copie) {
    if (!table) return;
    auto* c = new Table(*T(table));
    // The copied buffer still carries the address of the source table; without this line the new
    // handle would act on the source.
    std::memcpy(c->tampon.data(), &c, sizeof c);
    copie = Poignee(c);
    StockageStatut = 0;
}

bool StockageAllerAuRecord(TableStockage table, uint32_t n) {
    Table* t = T(table);
    // A failed move is not neutral: it loses the position and clears the buffer, so no field of
    // the former record can be read by mistake.
    if (!Vivant(t, n)) {
        t->courant = 0;
        std::memset(table, 0, static_cast<size_t>(t->taille));
        StockageStatut = 0;
        return false;
    }
    t->courant = n;
    std::memcpy(table, t->records[n - 1].data(), static_cast<size_t>(t->taille));
    StockageStatut = 1;
    return true;
}

bool StockageAjouterRecord(TableStockage table) {
    Table* t = T(table);
    // The search starts at 1 and stops at the first freed number: with 1 and 3 in use, the new
    // record takes 2. With no gap, one place is added at the end.
    uint32_t n = 1;
    while (n <= t->records.size() && !t->records[n - 1].empty()) ++n;
    if (n > t->records.size()) t->records.emplace_back();
    t->records[n - 1].assign(static_cast<uint8_t*>(table), static_cast<uint8_t*>(table) + t->taille);
    t->courant = n;
    StockageStatut = 1;
    return true;
}

bool StockageModifierRecord(TableStockage table) {
    Table* t = T(table);
    if (!Vivant(t, t->courant)) return (StockageStatut = -4), false;
    t->records[t->courant - 1].assign(static_cast<uint8_t*>(table), static_cast<uint8_t*>(table) + t->taille);
    StockageStatut = 0;
    return true;
}

bool StockageSupprimerRecord(TableStockage table) {
    Table* t = T(table);
    if (!Vivant(t, t->courant)) return (StockageStatut = -3), false;
    // The number is freed without shifting the others, so the numbers held elsewhere stay right.
    // Only free places at the end are then dropped.
    t->records[t->courant - 1].clear();
    while (!t->records.empty() && t->records.back().empty()) t->records.pop_back();
    t->courant = 0;
    std::memset(table, 0, static_cast<size_t>(t->taille));
    StockageStatut = 0;
    return true;
}

bool StockageAllerAuPremier(TableStockage table, int32_t) {
    Table* t = T(table);
    for (uint32_t n = 1; n <= t->records.size(); ++n)
        if (Vivant(t, n)) return StockageAllerAuRecord(table, n);
    // Number 0 never exists, so this move fails by design: false, cursor at 0 and buffer cleared.
    return StockageAllerAuRecord(table, 0);
}

bool StockageAllerAuSuivant(TableStockage table, int32_t) {
    Table* t = T(table);
    // With no current record the search begins at 1, so after a failed move this acts like a move
    // to the first record.
    for (uint32_t n = t->courant + 1; n <= t->records.size(); ++n)
        if (Vivant(t, n)) return StockageAllerAuRecord(table, n);
    return StockageAllerAuRecord(table, 0);
}

uint32_t StockageNumeroRecordCourant(TableStockage table) { return table ? T(table)->courant : 0; }

int32_t StockageNombreRecords(TableStockage table) {
    if (!table) return 0;
    int32_t c = 0;
    for (auto& r : T(table)->records) c += r.empty() ? 0 : 1;
    return c;
}

void StockageSauverPosition(TableStockage table) {
    if (table) T(table)->pile.push_back(T(table)->courant);
}

bool StockageRestaurerPosition(TableStockage table) {
    if (!table || T(table)->pile.empty()) return false;
    const uint32_t n = T(table)->pile.back();
    // The entry is removed even if the move then fails, as it does when the record has been
    // deleted since, or when no record was current at the time of saving.
    T(table)->pile.pop_back();
    return StockageAllerAuRecord(table, n);
}

} // namespace tvl
