#pragma once
// What the data rows of a list stand for, so that a chain of in-place entries knows when a rebuild
// has moved the row it works on. An entry that rebuilt the list goes on to the next cell only while
// its row still stands for the same thing: once a sort has moved it, the next cell would belong to
// someone else, and the chain ends as after Escape.
#include <cstdint>
#include <functional>

namespace tvl {

class TVyxCustomList;

// What data row `ligne` (1 = the first under the fixed rows) stands for, 0 for nothing.
using TIdentiteLigne = std::function<uint64_t(int ligne)>;

// Lists without one chain their entries as their routines say. An empty function removes it.
void DefinirIdentiteLignes(TVyxCustomList& liste, TIdentiteLigne identite);
uint64_t IdentiteLigne(const TVyxCustomList& liste, int ligne);

} // namespace tvl
