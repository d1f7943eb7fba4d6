// L'occupation des tableaux contre un vecteur de booléens tenu à côté, sur des suites d'opérations
// tirées au hasard qui traversent les frontières de mots et de blocs.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "foundation/OccupationTableau.h"

namespace tvl {
namespace {

struct Reference {
    std::vector<bool> bits;
    int32_t Compte() const { return static_cast<int32_t>(std::count(bits.begin(), bits.end(), true)); }
    int32_t Nieme(int32_t r) const {
        for (size_t i = 0; i < bits.size(); ++i)
            if (bits[i] && r-- == 0) return static_cast<int32_t>(i);
        return -1;
    }
};

void Verifier(const TOccupationTableau& o, const Reference& ref) {
    ASSERT_EQ(o.Taille(), static_cast<int32_t>(ref.bits.size()));
    ASSERT_EQ(o.Compte(), ref.Compte());
    int32_t premierLibre = o.Taille(), dernier = -1, cumul = 0;
    for (int32_t p = 0; p < o.Taille(); ++p) {
        ASSERT_EQ(o.Test(p), ref.bits[p]) << p;
        if (!ref.bits[p] && premierLibre == o.Taille()) premierLibre = p;
        if (ref.bits[p]) dernier = p, ++cumul;
        ASSERT_EQ(o.CompterJusqua(p), cumul) << p;
    }
    EXPECT_EQ(o.PremierLibre(), premierLibre);
    EXPECT_EQ(o.Dernier(), dernier);
    for (int32_t r = -1; r <= ref.Compte(); ++r) ASSERT_EQ(o.Nieme(r), ref.Nieme(r)) << r;
}

TEST(OccupationTableau, SuitesAleatoiresContreReference) {
    std::mt19937 hasard(42);
    for (int essai = 0; essai < 20; ++essai) {
        TOccupationTableau o;
        Reference ref;
        for (int pas = 0; pas < 400; ++pas) {
            const int op = static_cast<int>(hasard() % 8);
            const int32_t taille = o.Taille();
            const int32_t p = taille ? static_cast<int32_t>(hasard() % taille) : 0;
            switch (op) {
            case 0: {
                const int32_t n = static_cast<int32_t>(hasard() % 2500);
                o.SetTaille(n);
                ref.bits.resize(n, false);
                break;
            }
            case 1:
            case 2:
                if (taille) {
                    EXPECT_EQ(o.Positionner(p), !ref.bits[p]);
                    ref.bits[p] = true;
                }
                break;
            case 3:
                if (taille) {
                    EXPECT_EQ(o.Effacer(p), ref.bits[p]);
                    ref.bits[p] = false;
                }
                break;
            case 4:
                if (taille) {
                    o.SupprimerBit(p);
                    ref.bits.erase(ref.bits.begin() + p);
                    ref.bits.push_back(false);
                }
                break;
            case 5:
                if (taille) {
                    o.InsererBit(p);
                    ref.bits.insert(ref.bits.begin() + p, false);
                    ref.bits.pop_back();
                }
                break;
            case 7: {
                // Préfixe plein, le reste libre : la forme d'un tableau trié.
                const int32_t k = taille ? static_cast<int32_t>(hasard() % taille) : 0;
                for (int32_t q = 0; q < taille; ++q) {
                    if (q < k) o.Positionner(q);
                    else o.Effacer(q);
                    ref.bits[q] = q < k;
                }
                break;
            }
            case 6: {
                int32_t attendu = -1;
                for (int32_t q = p + 1; q < taille; ++q)
                    if (!ref.bits[q]) {
                        attendu = q;
                        break;
                    }
                EXPECT_EQ(o.LibreApres(p), attendu);
                break;
            }
            }
            if (pas % 25 == 0) Verifier(o, ref);
        }
        Verifier(o, ref);
    }
}

TEST(OccupationTableau, ToutPositionneEtReduction) {
    TOccupationTableau o(40);
    o.ToutPositionner();
    EXPECT_EQ(o.PremierLibre(), 40);
    EXPECT_EQ(o.CompterJusqua(5), 6);
    EXPECT_EQ(o.Nieme(32), 32);
    o.SetTaille(20);
    EXPECT_EQ(o.Compte(), 20);
    o.SetTaille(32);
    EXPECT_EQ(o.Compte(), 20);  // les bits repris sont libres
    EXPECT_EQ(o.LibreApres(o.Taille() - 1), -1);
}

} // namespace
} // namespace tvl
