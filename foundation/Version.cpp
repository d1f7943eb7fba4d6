/*
 * Compares four-part version numbers and turns them into text. Every comparison runs through one
 * routine that stops at the first part that differs, so an earlier part outweighs all later ones.
 */
#include "foundation/Version.h"

#include <algorithm>
#include <charconv>

namespace tvl {

TypeVersion VersionApplication;
TypeVersion VersionBase;

namespace {

// -1, 0 ou +1 sur les parties 0 à k.
int Comparer(const TypeVersion& v, const uint32_t (&r)[4], int32_t k) {
    const uint32_t p[4] = {v.Majeur, v.Mineur, v.Revision, v.Construction};
    for (int32_t i = 0; i <= std::min<int32_t>(k, 3); ++i)
        if (p[i] != r[i]) return p[i] < r[i] ? -1 : 1;
    return 0;
}

} // namespace

bool VersionInferieure(const TypeVersion& v, const uint32_t (&reference)[4], int32_t k) {
    return k >= 0 && Comparer(v, reference, k) < 0;
}

bool VersionInferieureOuEgale(const TypeVersion& v, const uint32_t (&reference)[4], int32_t k) {
    return k >= 0 && Comparer(v, reference, k) <= 0;
}

bool VersionInferieureA(const TypeVersion& v, uint32_t a, uint32_t b, uint32_t c, uint32_t d, int32_t m) {
    const uint32_t r[4] = {a, b, c, d};
    // A count of parts becomes a last index; m = 0 gives -1, which the k >= 0 test turns into
    // false.
    return VersionInferieure(v, r, m - 1);
}

std::string VersionVersTexte(const TypeVersion& v, bool avecNom, int32_t m, std::string_view libelle) {
    std::string t;
    if (avecNom && !v.Nom.empty()) t.append(v.Nom).append(" ").append(libelle).append(" ");
    const uint32_t p[4] = {v.Majeur, v.Mineur, v.Revision, v.Construction};
    for (int32_t i = 0; i < std::min<int32_t>(m, 4); ++i) {
        if (i) t.push_back('.');
        char tampon[12];
        // to_chars writes no terminator, hence the append up to r.ptr.
        const auto r = std::to_chars(tampon, tampon + sizeof tampon, p[i]);
        t.append(tampon, r.ptr);
    }
    return t;
}

} // namespace tvl
