#pragma once
// The tables' share of the data layers' ports (recordstore/CrochetsReseau.h: the users base, the
// import, the base file) and the ident translation of a record read from a file. The tables put
// their slots back at finalisation. The open bases' state is tables/EtatBase.h.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "recordstore/CrochetsReseau.h"
#include "tables/EtatBase.h"

namespace tvl {

// The record number in this base of an Ident read from a file: translated through the import's
// correspondence when there is one (0 when it has none), then looked up.
uint32_t NumeroDepuisIdentLu(const TableVoisine& table, uint32_t ident);
// While one lives, and while the record files are read, the neighbours' numbers of the idents
// read are found in a map of each neighbour made once, for as long as it does not change, instead
// of a search under a saved cursor for each ident.
class TPorteeIdentsLus {
public:
    TPorteeIdentsLus();
    ~TPorteeIdentsLus();
    TPorteeIdentsLus(const TPorteeIdentsLus&) = delete;
    TPorteeIdentsLus& operator=(const TPorteeIdentsLus&) = delete;
};
// The number of the table's live record with that ident (0 for none), from that map; nothing when
// no load is under way, when the table changed since its last look-up (a table read into itself
// would make its map again at each record) or is being loaded itself: the caller searches.
std::optional<uint32_t> NumeroParIdentLu(TTableStockage* table, uint32_t ident);
uint32_t IdentPourDisque(const TableVoisine& table, uint32_t numero);

// Puts the open bases' state and the tables' slots of the ports back to their defaults, with the
// base-modified mark and the counted wait window that the tables share (finalisation, tests).
void ReinitialiserCrochetsTables();

} // namespace tvl
