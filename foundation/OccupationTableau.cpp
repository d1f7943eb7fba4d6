#include "foundation/OccupationTableau.h"

#include <algorithm>
#include <bit>

namespace tvl {

namespace {
size_t MotsPourOccupationTableau(int32_t bits) { return bits <= 0 ? 0 : (static_cast<size_t>(bits) + 31) / 32; }

// Position (0..31) du k-ième bit positionné (depuis 0) de w ; w en a plus de k.
int32_t BitNieme(uint32_t w, int32_t k) {
    while (k-- > 0) w &= w - 1;
    return std::countr_zero(w);
}
} // namespace

void TOccupationTableau::SetTaille(int32_t n) {
    if (n < 0) n = 0;
    const int32_t ancienne = taille_;
    taille_ = n;
    mots_.resize(MotsPourOccupationTableau(n), 0u);
    blocs_.resize((mots_.size() + kMotsParBloc - 1) / kMotsParBloc, 0);
    MasquerFin();
    // Seul le bloc de l'ancienne ou de la nouvelle fin a pu changer de compte.
    RecompterDepuis(std::min(MotsPourOccupationTableau(std::min(ancienne, n)), mots_.size()) / kMotsParBloc * kMotsParBloc);
}

void TOccupationTableau::MasquerFin() {
    if (mots_.empty()) return;
    const int32_t reste = taille_ & 31;
    if (reste) mots_.back() &= (1u << reste) - 1u;
}

void TOccupationTableau::RecompterDepuis(size_t mot) {
    const size_t premierBloc = mot / kMotsParBloc;
    for (size_t b = premierBloc; b < blocs_.size(); ++b) {
        int32_t c = 0;
        const size_t fin = std::min(mots_.size(), (b + 1) * kMotsParBloc);
        for (size_t i = b * kMotsParBloc; i < fin; ++i) c += std::popcount(mots_[i]);
        blocs_[b] = c;
    }
    int32_t total = 0;
    for (int32_t c : blocs_) total += c;
    compte_ = total;
    Modifie();
}

bool TOccupationTableau::Positionner(int32_t p) {
    if (p < 0 || p >= taille_) return false;
    uint32_t& w = mots_[static_cast<size_t>(p) >> 5];
    const uint32_t m = 1u << (p & 31);
    if (w & m) return false;
    w |= m;
    ++blocs_[static_cast<size_t>(p) / (32 * kMotsParBloc)];
    ++compte_;
    const bool dernierConnu = dernierValide_;
    Modifie();
    if (dernierConnu) {
        dernier_ = std::max(dernier_, p);
        dernierValide_ = true;
    }
    return true;
}

bool TOccupationTableau::Effacer(int32_t p) {
    if (p < 0 || p >= taille_) return false;
    uint32_t& w = mots_[static_cast<size_t>(p) >> 5];
    const uint32_t m = 1u << (p & 31);
    if (!(w & m)) return false;
    w &= ~m;
    --blocs_[static_cast<size_t>(p) / (32 * kMotsParBloc)];
    --compte_;
    const bool dernierConnu = dernierValide_ && p != dernier_;
    Modifie();
    dernierValide_ = dernierConnu;
    return true;
}

void TOccupationTableau::ToutPositionner() {
    std::fill(mots_.begin(), mots_.end(), ~0u);
    MasquerFin();
    RecompterDepuis(0);
}

void TOccupationTableau::Cumuler() const {
    if (cumulValide_) return;
    cumul_.resize(blocs_.size() + 1);
    int32_t s = 0;
    for (size_t b = 0; b < blocs_.size(); ++b) {
        cumul_[b] = s;
        s += blocs_[b];
    }
    cumul_[blocs_.size()] = s;
    cumulValide_ = true;
}

int32_t TOccupationTableau::Nieme(int32_t r) const {
    if (r < 0 || r >= compte_) return -1;
    if (Compact()) return r;
    if (curseurValide_ && r == curseurRang_) return curseurPosition_;
    if (curseurValide_ && r == curseurRang_ + 1) {
        // Le bit positionné qui suit la position précédente.
        size_t i = static_cast<size_t>(curseurPosition_ + 1) >> 5;
        uint32_t w = (curseurPosition_ + 1) & 31 ? mots_[i] & (~0u << ((curseurPosition_ + 1) & 31)) : mots_[i];
        while (!w) w = mots_[++i];
        curseurRang_ = r;
        curseurPosition_ = static_cast<int32_t>(i * 32) + std::countr_zero(w);
        return curseurPosition_;
    }
    Cumuler();
    // Dernier bloc dont le compte qui le précède est <= r.
    const auto it = std::upper_bound(cumul_.begin(), cumul_.end() - 1, r);
    const size_t b = static_cast<size_t>(it - cumul_.begin()) - 1;
    int32_t reste = r - cumul_[b];
    for (size_t i = b * kMotsParBloc; i < mots_.size(); ++i) {
        const int32_t c = std::popcount(mots_[i]);
        if (reste < c) {
            curseurRang_ = r;
            curseurPosition_ = static_cast<int32_t>(i * 32) + BitNieme(mots_[i], reste);
            curseurValide_ = true;
            return curseurPosition_;
        }
        reste -= c;
    }
    return -1;
}

int32_t TOccupationTableau::CompterJusqua(int32_t p) const {
    if (p < 0 || taille_ == 0) return 0;
    if (p >= taille_) return compte_;
    Cumuler();
    const size_t mot = static_cast<size_t>(p) >> 5;
    const size_t b = mot / kMotsParBloc;
    int32_t c = cumul_[b];
    for (size_t i = b * kMotsParBloc; i < mot; ++i) c += std::popcount(mots_[i]);
    const int32_t bit = p & 31;
    const uint32_t masque = bit == 31 ? ~0u : (2u << bit) - 1u;
    return c + std::popcount(mots_[mot] & masque);
}

int32_t TOccupationTableau::PremierLibre() const {
    if (compte_ == taille_) return taille_;
    if (Compact()) return compte_;
    for (size_t b = 0; b < blocs_.size(); ++b) {
        if (blocs_[b] == 32 * kMotsParBloc) continue;
        const size_t fin = std::min(mots_.size(), (b + 1) * kMotsParBloc);
        for (size_t i = b * kMotsParBloc; i < fin; ++i) {
            if (mots_[i] != ~0u) {
                return std::min(taille_, static_cast<int32_t>(i * 32) + std::countr_one(mots_[i]));
            }
        }
    }
    return taille_;
}

int32_t TOccupationTableau::LibreApres(int32_t p) const {
    int64_t q = static_cast<int64_t>(p) + 1;
    if (q < 0) q = 0;
    if (q >= taille_) return -1;
    size_t i = static_cast<size_t>(q) >> 5;
    uint32_t libres = ~mots_[i] & (~0u << (q & 31));
    while (true) {
        if (libres) {
            const int64_t r = static_cast<int64_t>(i) * 32 + std::countr_zero(libres);
            return r < taille_ ? static_cast<int32_t>(r) : -1;
        }
        ++i;
        while (i < mots_.size() && mots_[i] == ~0u) ++i;
        if (i >= mots_.size()) return -1;
        libres = ~mots_[i];
    }
}

int32_t TOccupationTableau::Dernier() const {
    if (dernierValide_) return dernier_;
    dernier_ = -1;
    if (compte_ > 0) {
        for (size_t i = mots_.size(); i-- > 0;) {
            if (mots_[i]) {
                dernier_ = static_cast<int32_t>(i * 32) + 31 - std::countl_zero(mots_[i]);
                break;
            }
        }
    }
    dernierValide_ = true;
    return dernier_;
}

void TOccupationTableau::SupprimerBit(int32_t p) {
    if (p < 0 || p >= taille_) return;
    // Tous les bits de p au dernier positionnés : seul le dernier disparaît.
    if (Compact() && p <= dernier_) {
        Effacer(dernier_);
        return;
    }
    const size_t w = static_cast<size_t>(p) >> 5;
    const int32_t bit = p & 31;
    const uint32_t bas = bit == 0 ? 0u : (~0u >> (32 - bit));  // les bits sous p restent
    const uint32_t retenue = w + 1 < mots_.size() ? (mots_[w + 1] & 1u) << 31 : 0u;
    mots_[w] = (mots_[w] & bas) | ((mots_[w] >> 1) & ~bas & 0x7FFFFFFFu) | retenue;
    for (size_t i = w + 1; i < mots_.size(); ++i) {
        const uint32_t r = i + 1 < mots_.size() ? (mots_[i + 1] & 1u) << 31 : 0u;
        mots_[i] = (mots_[i] >> 1) | r;
    }
    MasquerFin();
    RecompterDepuis(w);
}

void TOccupationTableau::InsererBit(int32_t p) {
    if (p < 0 || p >= taille_) return;
    // Tous les bits de p au dernier positionnés : p se libère et la suite gagne un bit en haut.
    if (Compact() && p <= dernier_) {
        const int32_t haut = dernier_ + 1;
        Effacer(p);
        if (haut < taille_) Positionner(haut);
        return;
    }
    const size_t w = static_cast<size_t>(p) >> 5;
    const int32_t bit = p & 31;
    for (size_t i = mots_.size() - 1; i > w; --i) mots_[i] = (mots_[i] << 1) | (mots_[i - 1] >> 31);
    const uint32_t bas = bit == 0 ? 0u : (~0u >> (32 - bit));
    mots_[w] = (mots_[w] & bas) | ((mots_[w] & ~bas) << 1);
    MasquerFin();
    RecompterDepuis(w);
}

} // namespace tvl
