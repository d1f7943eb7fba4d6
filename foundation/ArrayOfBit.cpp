/*
 * Stores a set of positions as bits packed in 32-bit words and answers rank questions on it: first
 * free, last set, nth set, nth free after a position, count in a range. Bit i lives in word i / 32
 * at offset i % 32. SetTaille keeps NombreMots in step with the length of Mots, and the other
 * methods bound their indexes by it. Deleting or inserting a bit shifts the later ones by one
 * place and leaves Taille alone, so callers resize separately.
 */
#include "foundation/ArrayOfBit.h"

#include <algorithm>
#include <bit>

namespace tvl {

TVL_DEFINIR_CLASSE(TArrayOfBit, TObjet)
TVL_DEFINIR_CLASSE(TMethodesBitSet, TClasseNonInstanciable)

namespace {
constexpr BitSet kPlein = 0xFFFFFFFFu;

// Rounds up: 0 gives 0, 32 gives 1, 33 gives 2. The sum is made in 64 bits because n + 31 could
// overflow near INT32_MAX.
int32_t MotsPourArrayOfBit(int32_t n) { return static_cast<int32_t>((static_cast<int64_t>(n) + 31) / 32); }

// Bits de d à f inclus (0 ≤ d ≤ f ≤ 31).
BitSet Masque(int32_t d, int32_t f) {
    // Shifting a 32-bit value by 32 is undefined, so f == 31 takes the full word directly.
    // Masque(3, 5) is 0x3F & ~0x7 = 0x38.
    const BitSet haut = f == 31 ? kPlein : ((1u << (f + 1)) - 1);
    return haut & ~((1u << d) - 1);
}
} // namespace

TArrayOfBit::TArrayOfBit(int32_t nombreBits) { SetTaille(nombreBits); }

void TArrayOfBit::SetTaille(int32_t n) {
    if (n < 0) n = 0;
    Taille = n;
    const int32_t mots = MotsPourArrayOfBit(n);
    if (mots != NombreMots) {
        Mots.resize(static_cast<std::size_t>(mots), 0);
        NombreMots = mots;
    }
}

bool TArrayOfBit::Bit(int32_t i) const {
    // The limit is the allocated words, not Taille: with Taille 10, bit 20 still falls in word 0
    // and is read.
    if (i < 0 || i / 32 >= NombreMots) return false;
    return (Mots[i / 32] >> (i % 32)) & 1u;
}

void TArrayOfBit::PoserBit(int32_t i, bool valeur) {
    if (i < 0 || i / 32 >= NombreMots) return;
    if (valeur)
        Mots[i / 32] |= 1u << (i % 32);
    else
        Mots[i / 32] &= ~(1u << (i % 32));
}

int32_t TArrayOfBit::PremierBitLibre() const {
    int64_t index = 0;
    for (BitSet m : Mots) {
        if (m == kPlein) {
            index += 32;
            continue;
        }
        // The run of ones at the low end gives the offset of the first zero: 0b0111 gives 3.
        index += std::countr_one(m);
        break;
    }
    // The zero found may lie past Taille in the last word, so the result is capped. A full vector
    // therefore returns Taille, not -1.
    return static_cast<int32_t>(std::min<int64_t>(index, Taille));
}

int32_t TArrayOfBit::DernierBitPositionne() const {
    for (int32_t w = NombreMots - 1; w >= 0; --w)
        if (Mots[w]) return w * 32 + 31 - std::countl_zero(Mots[w]);
    return -1;
}

int32_t TArrayOfBit::NiemeBitPositionne(int32_t n) const {
    // n counts from 1. With words {0x5, 0x8} and n = 3, the first word uses up two, and bit 3 of
    // the second gives 35.
    if (n < 1) return -1;
    int64_t index = 0;
    for (BitSet m : Mots) {
        if (m == 0) {
            index += 32;
            continue;
        }
        const int32_t c = std::popcount(m);
        if (n > c) {
            n -= c;
            index += 32;
            continue;
        }
        for (int32_t b = 0; b < 32; ++b) {
            if ((m >> b) & 1u) {
                if (--n == 0) return static_cast<int32_t>(std::min<int64_t>(index + b, Taille));
            }
        }
    }
    // Reached when fewer than n bits are set; index is then at least Taille, so Taille is
    // returned. Only n < 1 gives -1.
    return static_cast<int32_t>(std::min<int64_t>(index, Taille));
}

int32_t TArrayOfBit::NiemeBitLibreApres(int32_t n, int32_t position) const {
    // The search starts strictly after position, so -1 starts at bit 0. The 64-bit sum keeps
    // INT32_MAX + 1 from overflowing.
    const int64_t debut = static_cast<int64_t>(position) + 1;
    if (n <= 0 || debut < 0 || debut >= Taille) return -1;
    int64_t i = debut;
    while (i < Taille) {
        const int32_t w = static_cast<int32_t>(i / 32);
        const int32_t b = static_cast<int32_t>(i % 32);
        // Bits libres du mot, de b jusqu'à la fin du mot ou de la taille.
        const int32_t fin = static_cast<int32_t>(std::min<int64_t>(31, Taille - 1 - static_cast<int64_t>(w) * 32));
        const BitSet libres = ~Mots[w] & Masque(b, fin);
        const int32_t c = std::popcount(libres);
        if (n > c) {
            n -= c;
            i = static_cast<int64_t>(w + 1) * 32;
            continue;
        }
        BitSet reste = libres;
        for (;;) {
            const int32_t bit = std::countr_zero(reste);
            if (--n == 0) return w * 32 + bit;
            // Clears the lowest set bit. Since n <= c here, the loop returns before reste runs out
            // of bits.
            reste &= reste - 1;
        }
    }
    return -1;
}

void TArrayOfBit::SupprimerBit(int32_t position) {
    if (position < 0 || position / 32 >= NombreMots) return;
    const int32_t w = position / 32;
    const int32_t b = position % 32;
    // Bit 0 of the next word must be saved before the loop shifts that word; it becomes bit 31 of
    // word w.
    const BitSet retenue = w + 1 < NombreMots ? (Mots[w + 1] & 1u) : 0u;
    // Goes upwards so that Mots[i + 1] is still unshifted when its low bit is borrowed. The last
    // word receives a 0 at the top.
    for (int32_t i = w + 1; i < NombreMots; ++i) {
        const BitSet suivant = i + 1 < NombreMots ? (Mots[i + 1] & 1u) : 0u;
        Mots[i] = (Mots[i] >> 1) | (suivant << 31);
    }
    const BitSet bas = b == 0 ? 0u : (Mots[w] & ((1u << b) - 1));
    const BitSet haut = b == 31 ? 0u : ((Mots[w] >> 1) & ~((1u << b) - 1));
    // Bits below b stay and those above move down: removing position 1 from 0b10110 gives 0b1010.
    Mots[w] = bas | haut | (retenue << 31);
}

void TArrayOfBit::InsererBit(int32_t position) {
    if (position < 0 || position / 32 >= NombreMots) return;
    const int32_t w = position / 32;
    const int32_t b = position % 32;
    // Goes downwards so that Mots[i - 1] still holds its old top bit. The top bit of the last word
    // is dropped, so the vector must be enlarged first if that bit matters.
    for (int32_t i = NombreMots - 1; i > w; --i) Mots[i] = (Mots[i] << 1) | (Mots[i - 1] >> 31);
    const BitSet bas = b == 0 ? 0u : (Mots[w] & ((1u << b) - 1));
    // Clears bits 0 to b after the shift, which leaves the inserted bit at 0: inserting at 1 in
    // 0b1011 gives 0b10101.
    const BitSet haut = (Mots[w] << 1) & ~((b == 31 ? kPlein : ((2u << b) - 1)));
    Mots[w] = bas | haut;
}

int32_t TArrayOfBit::CompterBits(int32_t depuis, int32_t jusqua) const {
    if (NombreMots == 0) return 0;
    const int32_t dernierBit = NombreMots * 32 - 1;
    // Both ends are inclusive. The open upper end stops at Taille - 1, while an explicit one may
    // go up to the last bit of the last word.
    int64_t a = depuis == kBorne ? 0 : depuis;
    int64_t c = jusqua == kBorne ? static_cast<int64_t>(Taille) - 1 : jusqua;
    if (a < 0) a = 0;
    if (c > dernierBit) c = dernierBit;
    if (c < 0 || a > dernierBit) return 0;
    const int32_t wa = static_cast<int32_t>(a / 32), wc = static_cast<int32_t>(c / 32);
    if (wc < wa) return 0;
    int32_t total = 0;
    for (int32_t w = wa; w <= wc; ++w) {
        const BitSet m = Mots[w];
        if (m == 0) continue;
        // Only the end words are cut: 30 to 33 counts bits 30 and 31 of word 0, then bits 0 and 1
        // of word 1.
        const int32_t d = w == wa ? static_cast<int32_t>(a % 32) : 0;
        const int32_t f = w == wc ? static_cast<int32_t>(c % 32) : 31;
        if (d > f) continue;
        if (m == kPlein && d == 0 && f == 31)
            total += 32;
        else
            total += std::popcount(m & Masque(d, f));
    }
    return total;
}

bool TMethodesBitSet::BitPositionne(uint16_t n, std::span<const BitSet> mots) {
    if (static_cast<std::size_t>(n / 32) >= mots.size()) return false;
    return (mots[n / 32] >> (n % 32)) & 1u;
}

} // namespace tvl
