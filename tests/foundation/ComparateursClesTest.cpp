#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/ComparateursCles.h"

using namespace tvl;

namespace {

template <typename T>
int32_t Cmp(TFonctionComparaison f, T a, T b, uint32_t taille = sizeof(T)) {
    return f(&a, &b, taille);
}

// A length-prefixed field of 21 bytes.
std::string Court(const std::string& s) {
    std::string r(21, '\0');
    r[0] = char(s.size());
    r.replace(1, s.size(), s);
    return r;
}

// A 7-byte week set.
struct Semaines {
    unsigned char o[7] = {};
    Semaines(std::initializer_list<int> semaines) {
        for (int s : semaines) o[s / 8] |= uint8_t(1u << (s % 8));
    }
};

} // namespace

TEST(ComparateursCles, Entiers) {
    EXPECT_EQ(Cmp<uint32_t>(ComparerCardinal, 4294967295u, 1), 1);
    EXPECT_EQ(Cmp<uint32_t>(ComparerCardinal, 1, 1), 0);
    EXPECT_EQ(Cmp<uint32_t>(ComparerCardinalInverse, 4294967295u, 1), -1);
    EXPECT_EQ(Cmp<int32_t>(ComparerEntier, -1, 1), -1);
    EXPECT_EQ(Cmp<int32_t>(ComparerEntierLongueur, 5, -7), 1);
    EXPECT_EQ(Cmp<uint16_t>(ComparerMot, 65535, 2), 1);
    EXPECT_EQ(Cmp<uint8_t>(ComparerOctet, 200, 10), 190);
    EXPECT_EQ(Cmp<uint8_t>(ComparerOctetInverse, 200, 10), -190);
}

TEST(ComparateursCles, OctetsEtMots) {
    const unsigned char a[4] = {1, 0x80, 0, 9}, b[4] = {1, 0x7F, 0xFF, 0};
    EXPECT_EQ(ComparerOctets(a, b, 4), 1);  // unsigned: 0x80 after 0x7F
    EXPECT_EQ(ComparerOctetsInverse(a, b, 4), -1);
    EXPECT_EQ(ComparerOctets(a, b, 1), 0);
    EXPECT_EQ(ComparerOctets(a, b, 0), 0);
    const uint32_t x[3] = {7, 1, 9}, y[3] = {7, 2, 0};
    EXPECT_EQ(ComparerMemoireParMots(x, y, 12), -1);
    EXPECT_EQ(ComparerMemoireParMots(x, y, 4), 0);
    // Fields need not be aligned.
    unsigned char brut[9] = {0, 1, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(ComparerCardinal(brut + 1, brut + 5, 4), -1);
}

TEST(ComparateursCles, ChaineCourte) {
    EXPECT_EQ(ComparerChaineCourte(Court("dupont").data(), Court("DUPONT").data(), 21), 0);
    EXPECT_EQ(ComparerChaineCourte(Court("abc").data(), Court("abd").data(), 21), -1);
    EXPECT_EQ(ComparerChaineCourte(Court("").data(), Court("a").data(), 21), -1);
    // Bytes past the length do not count.
    std::string a = Court("ab"), b = Court("ab");
    a[5] = 'x';
    EXPECT_EQ(ComparerChaineCourte(a.data(), b.data(), 21), 0);
    // A damaged length byte is held to the field.
    std::string c(4, 'z'), d(4, 'z');
    c[0] = char(200);
    d[0] = 3;
    EXPECT_EQ(ComparerChaineCourte(c.data(), d.data(), 4), 0);
}

TEST(ComparateursCles, Reels) {
    EXPECT_EQ(Cmp<double>(ComparerReels, 1.0, 1.0 + 1e-14), 0);
    EXPECT_EQ(Cmp<double>(ComparerReels, 0.0, 5e-13), 0);
    EXPECT_EQ(Cmp<double>(ComparerReels, 1.0, 1.0001), -1);
    EXPECT_EQ(Cmp<double>(ComparerReelsCroissants, 2.0, 1.0), 1);
    EXPECT_EQ(Cmp<double>(ComparerReelsDecroissants, 2.0, 1.0), -1);
    const double a[2] = {3.0, 1.0}, b[2] = {3.0, 2.0};
    EXPECT_EQ(ComparerReels(a, b, 16), -1);
    EXPECT_EQ(ComparerReels(a, b, 8), 0);
}

TEST(ComparateursCles, Mois) {
    // Day numbers since 30/12/1899: 46266 is 1 September 2026, 46295 is 30 September 2026.
    EXPECT_EQ(Cmp<double>(ComparerMois, 46266.0, 46295.75), 0);
    EXPECT_EQ(Cmp<double>(ComparerMois, 46265.9, 46266.0), -1);  // 31 August
    EXPECT_EQ(Cmp<double>(ComparerMois, 46296.0, 46295.0), 1);  // 1 October
    EXPECT_EQ(Cmp<double>(ComparerMois, 46266.0 - 365, 46266.0), -1);
    EXPECT_EQ(Cmp<double>(ComparerMois, 2.0, 1.0), 1);  // 1/1/1900 after 31/12/1899
}

TEST(ComparateursCles, Domaines) {
    Semaines a{2, 9}, b{3}, c{2, 9}, d{52}, e{}, f{0}, g{1};
    EXPECT_EQ(ComparerDomaines(a.o, b.o, 7), -1);
    EXPECT_EQ(ComparerDomaines(b.o, a.o, 7), 1);
    EXPECT_EQ(ComparerDomaines(a.o, c.o, 7), 0);
    EXPECT_EQ(ComparerDomaines(d.o, e.o, 7), -1);
    EXPECT_EQ(ComparerDomaines(f.o, e.o, 7), -1);  // week 0 still tells sets apart
    EXPECT_EQ(ComparerDomaines(f.o, g.o, 7), 1);   // ... but after every other week
}
