#pragma once
// The order of one index: record numbers by position (1-based), each with a copy of its key bytes
// so that a search reads contiguous memory instead of the records. Kept in blocks of about 8 KiB
// with the first position and the first entry of each block in two compact arrays: an insert or a
// delete moves at most one block, a search looks at the block heads then inside one block, and a
// position is reached through the block starts (at once while the cursor stays in one block, as
// walks do). Callers see positions, numbers and keys only: another structure can take its place.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tvl {

class TOrdreIndex {
public:
    // Bytes of key copied with each number (0: numbers only).
    explicit TOrdreIndex(uint32_t tailleCle = 0);

    uint32_t Taille() const { return taille_; }
    // Record number, and key copy, at a position from 1 to Taille().
    uint32_t Lire(uint32_t position) const { return Numero(EntreeA(position)); }
    const unsigned char* Cle(uint32_t position) const { return EntreeA(position) + 4; }
    uint32_t Dernier() const { return Numero(DerniereEntree()); }
    const unsigned char* CleDerniere() const { return DerniereEntree() + 4; }
    // Inserts at a position from 1 to Taille() + 1; later entries move up one place.
    void Inserer(uint32_t position, uint32_t numero, const unsigned char* cle);
    void Ajouter(uint32_t numero, const unsigned char* cle) { Inserer(taille_ + 1, numero, cle); }
    void Supprimer(uint32_t position);
    void RemplacerCle(uint32_t position, const unsigned char* cle);
    void Vider();
    // Replaces the whole order; cle(numero) gives each number's key bytes.
    template <typename FonctionCle>
    void Construire(const std::vector<uint32_t>& ordre, FonctionCle&& cle);
    // Appends every number in position order.
    void Extraire(std::vector<uint32_t>& ordre) const;

    // The first position whose entry is not `avant` (Taille() + 1 when all are); `avant` takes the
    // entry's number and key copy and must hold for a prefix of the positions only.
    template <typename Avant>
    uint32_t PremierNonAvant(Avant&& avant) const;

private:
    using Bloc = std::vector<unsigned char>;
    static uint32_t Numero(const unsigned char* e) {
        uint32_t n;
        std::memcpy(&n, e, 4);
        return n;
    }
    uint32_t NombreDans(const Bloc& b) const { return uint32_t(b.size() / taille_entree_); }
    const unsigned char* EntreeA(uint32_t position) const;
    const unsigned char* DerniereEntree() const { return blocs_.back().data() + blocs_.back().size() - taille_entree_; }
    uint32_t BlocDuRang(uint32_t rang) const;
    void Decaler(std::size_t depuis, int32_t delta);
    void MajPremiere(std::size_t b);
    void InsererBloc(std::size_t b, Bloc&& bloc, uint32_t debut);
    void RetirerBloc(std::size_t b);
    void Ecrire(unsigned char* e, uint32_t numero, const unsigned char* cle) const {
        std::memcpy(e, &numero, 4);
        if (taille_cle_) std::memcpy(e + 4, cle, taille_cle_);
    }

    uint32_t taille_cle_;
    uint32_t taille_entree_;
    uint32_t max_bloc_;  // entries per block at most
    std::vector<Bloc> blocs_;
    std::vector<uint32_t> debuts_;        // 0-based rank of each block's first entry
    std::vector<unsigned char> premieres_;  // copy of each block's first entry
    uint32_t taille_ = 0;
    mutable uint32_t dernierBloc_ = 0;
};

template <typename FonctionCle>
void TOrdreIndex::Construire(const std::vector<uint32_t>& ordre, FonctionCle&& cle) {
    Vider();
    const std::size_t parBloc = std::max<std::size_t>(1, max_bloc_ * 3 / 4);  // room left for inserts
    for (std::size_t i = 0; i < ordre.size(); i += parBloc) {
        const std::size_t fin = std::min(ordre.size(), i + parBloc);
        Bloc bloc((fin - i) * taille_entree_);
        bloc.reserve(std::size_t(max_bloc_) * taille_entree_);
        for (std::size_t k = i; k < fin; ++k) Ecrire(bloc.data() + (k - i) * taille_entree_, ordre[k], cle(ordre[k]));
        InsererBloc(blocs_.size(), std::move(bloc), uint32_t(i));
    }
    taille_ = uint32_t(ordre.size());
}

template <typename Avant>
uint32_t TOrdreIndex::PremierNonAvant(Avant&& avant) const {
    if (taille_ == 0) return 1;
    const std::size_t E = taille_entree_;
    // First block whose first entry is not before; the answer lies in the block before it.
    std::size_t lo = 0, hi = blocs_.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        const unsigned char* e = premieres_.data() + mid * E;
        if (avant(Numero(e), e + 4)) lo = mid + 1;
        else hi = mid;
    }
    if (lo == 0) return 1;
    const Bloc& b = blocs_[lo - 1];
    uint32_t l = 1, h = NombreDans(b);  // its first entry is before
    while (l < h) {
        const uint32_t m = (l + h) / 2;
        const unsigned char* e = b.data() + std::size_t(m) * E;
        if (avant(Numero(e), e + 4)) l = m + 1;
        else h = m;
    }
    return debuts_[lo - 1] + l + 1;
}

} // namespace tvl
