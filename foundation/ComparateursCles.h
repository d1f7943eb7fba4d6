#pragma once
// Key comparators: the record store hands each one the addresses of the same field in two records
// and the field's size, and orders the records by the sign of the answer. They read the bytes in
// place (fields need not be aligned) and allocate nothing.
#include <cmath>
#include <cstdint>

namespace tvl {

using TFonctionComparaison = int32_t (*)(const void* a, const void* b, uint32_t taille);

// n bytes, unsigned, first difference decides: -1, 0, +1 (0 for n = 0).
int32_t ComparerOctets(const void* a, const void* b, uint32_t taille);
int32_t ComparerOctetsInverse(const void* a, const void* b, uint32_t taille);
// Length-prefixed 1252 text, the shared case-insensitive order. The length byte is clamped to the
// field when a size is given, so a damaged record never reads past its field.
int32_t ComparerChaineCourte(const void* a, const void* b, uint32_t taille);
// One byte: a - b (resp. b - a), unsigned bytes.
int32_t ComparerOctet(const void* a, const void* b, uint32_t taille);
int32_t ComparerOctetInverse(const void* a, const void* b, uint32_t taille);
// Unsigned 16-bit, unsigned 32-bit (ascending, descending), signed 32-bit.
int32_t ComparerMot(const void* a, const void* b, uint32_t taille);
int32_t ComparerCardinal(const void* a, const void* b, uint32_t taille);
int32_t ComparerCardinalInverse(const void* a, const void* b, uint32_t taille);
int32_t ComparerEntier(const void* a, const void* b, uint32_t taille);
int32_t ComparerEntierLongueur(const void* a, const void* b, uint32_t taille);
// n bytes as unsigned 32-bit words (a trailing partial word is ignored).
int32_t ComparerMemoireParMots(const void* a, const void* b, uint32_t taille);
// n bytes of 64-bit floats, equal within the duration tolerance; the first unequal pair decides.
int32_t ComparerReels(const void* a, const void* b, uint32_t taille);
// The widest gap at which a float of magnitude m (m >= 0) still equals another of at least that
// magnitude in ComparerReels.
inline double ToleranceReels(double m) {
    // Plain selections rather than fmin/fmax, which stay library calls.
    const double relative = m * 1e-12;
    return relative > 1e-12 ? relative : 1e-12;
}
// One pair of ComparerReels, for callers that compare in place. With a NaN the gap is NaN and the
// tolerance never matters.
inline int32_t ComparerDeuxReels(double x, double y) {
    const double ecart = std::fabs(x - y);
    const double ax = std::fabs(x), ay = std::fabs(y);
    if (ecart <= ToleranceReels(ax < ay ? ax : ay)) return 0;
    return x < y ? -1 : 1;
}
int32_t ComparerReelsCroissants(const void* a, const void* b, uint32_t taille);
int32_t ComparerReelsDecroissants(const void* a, const void* b, uint32_t taille);
// Dates (days since 30/12/1899) by year and month only.
int32_t ComparerMois(const void* a, const void* b, uint32_t taille);
// 7-byte week sets (bit n = week n): the earliest week held by one set only decides, -1 when a
// holds it. Weeks 1 to 55 are looked at first, then week 0, so distinct sets never compare equal.
int32_t ComparerDomaines(const void* a, const void* b, uint32_t taille);

// A field's abbreviation: 64 bits whose order agrees with the comparator's. When two fields'
// abbreviations differ, the smaller one's field sorts first; equal abbreviations tell nothing. A sort
// compares them first and calls the comparator on ties only.
using TFonctionAbreviation = uint64_t (*)(const void* champ, uint32_t taille);
// The abbreviation of a comparator for fields of `taille` bytes; nullptr when it has none (the
// floats, whose tolerance no integer order can follow, and comparators not listed here).
TFonctionAbreviation AbreviationDe(TFonctionComparaison comparer, uint32_t taille);

} // namespace tvl
