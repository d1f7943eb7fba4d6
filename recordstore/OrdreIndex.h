#pragma once
// The order of one index: record numbers by position (1-based). Kept in blocks of at most 1024
// numbers with the first position of each block, so that an insert or a delete moves at most one
// block and a position is reached through a short search over the block starts (or at once when
// the cursor stays in the same block, as walks do). Callers see positions only: another structure
// can take its place behind this interface.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tvl {

class TOrdreIndex {
public:
    static constexpr uint32_t kTailleBloc = 1024;

    uint32_t Taille() const { return taille_; }
    // Record number at a position from 1 to Taille().
    uint32_t Lire(uint32_t position) const;
    uint32_t Dernier() const { return blocs_.back().back(); }
    // Inserts a number at a position from 1 to Taille() + 1; later entries move up one place.
    void Inserer(uint32_t position, uint32_t numero);
    void Ajouter(uint32_t numero) { Inserer(taille_ + 1, numero); }
    void Supprimer(uint32_t position);
    void Vider();
    // Replaces the whole order (numbers in position order).
    void Construire(const std::vector<uint32_t>& ordre);
    // Appends every number in position order.
    void Extraire(std::vector<uint32_t>& ordre) const;

    // The first position whose record is not `avant` (taille + 1 when all are); `avant` must hold
    // for a prefix of the positions only, as for a key searched in a sorted index.
    template <typename Avant>
    uint32_t PremierNonAvant(Avant&& avant) const;

private:
    uint32_t Bloc(uint32_t rang) const;  // block holding the 0-based rank
    void Decaler(std::size_t depuis, int32_t delta);

    std::vector<std::vector<uint32_t>> blocs_;
    std::vector<uint32_t> debuts_;  // 0-based rank of each block's first number
    uint32_t taille_ = 0;
    mutable uint32_t dernierBloc_ = 0;
};

template <typename Avant>
uint32_t TOrdreIndex::PremierNonAvant(Avant&& avant) const {
    if (taille_ == 0) return 1;
    // First block whose first number is not before; the answer lies in the block before it.
    std::size_t lo = 0, hi = blocs_.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (avant(blocs_[mid].front())) lo = mid + 1;
        else hi = mid;
    }
    if (lo == 0) return 1;
    const std::vector<uint32_t>& b = blocs_[lo - 1];
    uint32_t l = 1, h = uint32_t(b.size());  // b[0] is before
    while (l < h) {
        const uint32_t m = (l + h) / 2;
        if (avant(b[m])) l = m + 1;
        else h = m;
    }
    return debuts_[lo - 1] + l + 1;
}

} // namespace tvl
