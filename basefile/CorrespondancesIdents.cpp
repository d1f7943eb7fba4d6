/*
 * Holds a single map from (table number, file ident) to base ident, which exists only while a
 * scope object lives; without it, adding and translating return false and change nothing.
 */
#include "basefile/CorrespondancesIdents.h"

#include <map>
#include <memory>
#include <utility>

namespace tvl {

namespace {

using Table = std::map<std::pair<int, uint32_t>, uint32_t>;
std::unique_ptr<Table> correspondances;

} // namespace

bool CorrespondancesIdentsExistent() { return correspondances != nullptr; }

bool AjouterCorrespondanceIdent(int numeroTable, uint32_t identFichier, uint32_t identBase) {
    if (!correspondances || identFichier == 0) return false;
    // emplace never overwrites: once (3, 7) gives 12, adding (3, 7) with 40 returns false and 7
    // still translates to 12.
    return correspondances->emplace(std::make_pair(numeroTable, identFichier), identBase).second;
}

bool TraduireIdentParCorrespondance(uint32_t& ident, int numeroTable) {
    if (!correspondances) return false;
    const auto it = correspondances->find({numeroTable, ident});
    if (it == correspondances->end()) return false;
    ident = it->second;
    return true;
}

size_t NombreCorrespondancesIdents() { return correspondances ? correspondances->size() : 0; }

TPorteeCorrespondancesIdents::TPorteeCorrespondancesIdents() {
    if (correspondances) return;
    correspondances = std::make_unique<Table>();
    proprietaire_ = true;
}

TPorteeCorrespondancesIdents::~TPorteeCorrespondancesIdents() {
    // An inner scope has the flag false, so its end keeps the outer rows; the owner drops them
    // even when an exception unwinds.
    if (proprietaire_) correspondances.reset();
}

} // namespace tvl
