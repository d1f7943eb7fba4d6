#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/ComparateursCles.h"

using namespace tvl;

namespace {

template <typename T>
int32_t Cmp(TFonctionComparaison f, T a, T b, uint32_t taille = sizeof(T)) {
    return f(&a, &b, taille);
}

// Un champ de 21 octets précédé de sa longueur.
std::string Court(const std::string& s) {
    std::string r(21, '\0');
    r[0] = char(s.size());
    r.replace(1, s.size(), s);
    return r;
}

// Un ensemble de semaines sur 7 octets.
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
    EXPECT_EQ(ComparerOctets(a, b, 4), 1);  // non signé : 0x80 après 0x7F
    EXPECT_EQ(ComparerOctetsInverse(a, b, 4), -1);
    EXPECT_EQ(ComparerOctets(a, b, 1), 0);
    EXPECT_EQ(ComparerOctets(a, b, 0), 0);
    const uint32_t x[3] = {7, 1, 9}, y[3] = {7, 2, 0};
    EXPECT_EQ(ComparerMemoireParMots(x, y, 12), -1);
    EXPECT_EQ(ComparerMemoireParMots(x, y, 4), 0);
    // Un champ peut être mal aligné.
    unsigned char brut[9] = {0, 1, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_EQ(ComparerCardinal(brut + 1, brut + 5, 4), -1);
}

TEST(ComparateursCles, ChaineCourte) {
    EXPECT_EQ(ComparerChaineCourte(Court("dupont").data(), Court("DUPONT").data(), 21), 0);
    EXPECT_EQ(ComparerChaineCourte(Court("abc").data(), Court("abd").data(), 21), -1);
    EXPECT_EQ(ComparerChaineCourte(Court("").data(), Court("a").data(), 21), -1);
    // Les octets au-delà de la longueur ne comptent pas.
    std::string a = Court("ab"), b = Court("ab");
    a[5] = 'x';
    EXPECT_EQ(ComparerChaineCourte(a.data(), b.data(), 21), 0);
    // Un octet de longueur abîmé est borné au champ.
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
    // Jours depuis le 30/12/1899 : 46266 est le 1er septembre 2026, 46295 le 30 septembre 2026.
    EXPECT_EQ(Cmp<double>(ComparerMois, 46266.0, 46295.75), 0);
    EXPECT_EQ(Cmp<double>(ComparerMois, 46265.9, 46266.0), -1);  // 31 août
    EXPECT_EQ(Cmp<double>(ComparerMois, 46296.0, 46295.0), 1);  // 1er octobre
    EXPECT_EQ(Cmp<double>(ComparerMois, 46266.0 - 365, 46266.0), -1);
    EXPECT_EQ(Cmp<double>(ComparerMois, 2.0, 1.0), 1);  // 1/1/1900 après 31/12/1899
}

TEST(ComparateursCles, Domaines) {
    Semaines a{2, 9}, b{3}, c{2, 9}, d{52}, e{}, f{0}, g{1};
    EXPECT_EQ(ComparerDomaines(a.o, b.o, 7), -1);
    EXPECT_EQ(ComparerDomaines(b.o, a.o, 7), 1);
    EXPECT_EQ(ComparerDomaines(a.o, c.o, 7), 0);
    EXPECT_EQ(ComparerDomaines(d.o, e.o, 7), -1);
    EXPECT_EQ(ComparerDomaines(f.o, e.o, 7), -1);  // la semaine 0 distingue encore les ensembles
    EXPECT_EQ(ComparerDomaines(f.o, g.o, 7), 1);   // ... mais après toutes les autres semaines
}

// Les sélections min et max de la tolérance se comportent comme fmin et fmax, NaN et infinis compris.
TEST(ComparateursCles, ToleranceDesReelsCommeFminFmax) {
    auto reference = [](double x, double y) {
        const double ecart = std::fabs(x - y);
        if (ecart <= std::fmax(std::fmin(std::fabs(x), std::fabs(y)) * 1e-12, 1e-12)) return 0;
        return x < y ? -1 : 1;
    };
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double valeurs[] = {0.0, -0.0, 1e-13, -1e-13, 1e-12, 2e-12, 1.0, 1.0 + 1e-13, 1.0 + 1e-11, -1.0,
                              40000.25, 40000.25 + 3e-8, 40000.25 + 5e-8, 1e300, -1e300, 5e-324, inf, -inf, nan, -nan};
    for (double x : valeurs)
        for (double y : valeurs) EXPECT_EQ(ComparerDeuxReels(x, y), reference(x, y)) << x << " " << y;
}

// Partout où les abréviations de deux champs diffèrent, le comparateur range les champs de même ; des
// champs que le comparateur tient pour égaux ont des abréviations égales.
TEST(ComparateursCles, AbreviationsDAccordAvecLesComparateurs) {
    std::mt19937 gen(7);
    // Octets tirés parmi quelques valeurs, pour que préfixes égaux et champs égaux soient fréquents.
    auto champ = [&](uint32_t taille) {
        std::vector<unsigned char> v(taille);
        for (auto& c : v) c = "\x00\x01\x7F\x80\xFF\x02"[gen() % 6];
        return v;
    };
    auto nom = [&](uint32_t taille) {
        std::vector<unsigned char> v(taille);
        const std::string lettres = "aAeE\xE9\xC9\x9C\x8C\xE6\xDF -0";
        v[0] = uint8_t(gen() % (taille + 3));  // parfois au-delà du champ : borné à lui
        for (uint32_t k = 1; k < taille; ++k) v[k] = uint8_t(lettres[gen() % lettres.size()]);
        return v;
    };
    auto mois = [&](uint32_t) {
        const double d = double(int(gen() % 2000) - 1000) * 0.75;
        std::vector<unsigned char> v(8);
        std::memcpy(v.data(), &d, 8);
        return v;
    };
    using Faire = std::function<std::vector<unsigned char>(uint32_t)>;
    const std::vector<std::tuple<TFonctionComparaison, uint32_t, Faire>> cas = {
        {ComparerOctets, 3, champ}, {ComparerOctets, 12, champ}, {ComparerOctetsInverse, 10, champ},
        {ComparerOctet, 1, champ}, {ComparerOctetInverse, 1, champ}, {ComparerMot, 2, champ},
        {ComparerCardinal, 4, champ}, {ComparerCardinalInverse, 4, champ}, {ComparerEntier, 4, champ},
        {ComparerEntierLongueur, 4, champ}, {ComparerMemoireParMots, 6, champ},
        {ComparerMemoireParMots, 12, champ}, {ComparerMois, 8, mois}, {ComparerDomaines, 7, champ},
        {ComparerChaineCourte, 6, nom}, {ComparerChaineCourte, 21, nom},
    };
    for (const auto& [comparer, taille, faire] : cas) {
        const TFonctionAbreviation abreger = AbreviationDe(comparer, taille);
        ASSERT_NE(abreger, nullptr) << taille;
        for (int i = 0; i < 20000; ++i) {
            const auto a = faire(taille), b = faire(taille);
            const int32_t c = comparer(a.data(), b.data(), taille);
            const uint64_t x = abreger(a.data(), taille), y = abreger(b.data(), taille);
            if (c == 0) {
                ASSERT_EQ(x, y) << taille;
            }
            if (x != y) {
                ASSERT_EQ(c < 0, x < y) << taille;
            }
        }
    }
    // Aucune là où nul ordre entier ne suit le comparateur, ni pour un champ plus court que ce qu'il lit.
    EXPECT_EQ(AbreviationDe(ComparerReels, 8), nullptr);
    EXPECT_EQ(AbreviationDe(ComparerReelsCroissants, 8), nullptr);
    EXPECT_EQ(AbreviationDe(ComparerCardinal, 2), nullptr);
    EXPECT_EQ(AbreviationDe(ComparerChaineCourte, 0), nullptr);
}
