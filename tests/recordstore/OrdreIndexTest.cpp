// The order of an index against a plain vector: inserts anywhere, deletes down to a few entries
// (leaves and inner nodes emptied, the root giving way), key copies replaced, walks both ways,
// rebuilds and copies, with small and large entries so that the tree grows several levels.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "recordstore/OrdreIndex.h"

namespace tvl {
namespace {

struct Entree {
    uint32_t numero;
    uint32_t cle;
};

class OrdreIndexModele : public ::testing::TestWithParam<uint32_t> {
protected:
    const unsigned char* Cle(uint32_t cle) {
        std::memset(tampon, 0, sizeof tampon);
        std::memcpy(tampon, &cle, 4);
        if (GetParam() > 4) tampon[GetParam() - 1] = static_cast<unsigned char>(cle);  // the copy is whole
        return tampon;
    }
    void Verifier(const TOrdreIndex& o, const std::vector<Entree>& m) {
        ASSERT_EQ(o.Taille(), m.size());
        std::vector<uint32_t> numeros;
        o.Extraire(numeros);
        for (size_t i = 0; i < m.size(); ++i) {
            ASSERT_EQ(numeros[i], m[i].numero) << i;
            if (GetParam()) {
                ASSERT_EQ(std::memcmp(o.Cle(uint32_t(i + 1)), Cle(m[i].cle), GetParam()), 0) << i;
            }
        }
        if (!m.empty()) {
            EXPECT_EQ(o.Dernier(), m.back().numero);
        }
    }
    unsigned char tampon[32];
};

TEST_P(OrdreIndexModele, OperationsAuHasard) {
    const uint32_t taille = GetParam();
    std::mt19937 rng(taille + 1);
    TOrdreIndex o(taille);
    std::vector<Entree> m;
    auto avantDe = [&](uint32_t numero, uint32_t cle) {
        return [=, this](uint32_t n, const unsigned char* c) {
            if (taille == 0) return n < numero;
            uint32_t k;
            std::memcpy(&k, c, 4);
            return k < cle || (k == cle && n < numero);
        };
    };
    for (int pas = 0; pas < 60000; ++pas) {
        const uint32_t choix = rng() % 100;
        if (pas % 20000 == 5000) {
            // a load in key order, then deletes down to a handful
            for (int i = 0; i < 8000; ++i) {
                const Entree e{m.empty() ? 1 : m.back().numero + 1, m.empty() ? 0 : m.back().cle + 1};
                o.Ajouter(e.numero, Cle(e.cle));
                m.push_back(e);
            }
            Verifier(o, m);
            while (m.size() > 3) {
                const uint32_t p = rng() % uint32_t(m.size()) + 1;
                o.Supprimer(p);
                m.erase(m.begin() + (p - 1));
            }
            Verifier(o, m);
        } else if (choix < 50 || m.empty()) {
            const Entree e{uint32_t(rng()), uint32_t(rng() % 3000)};
            const uint32_t p = o.PremierNonAvant(avantDe(e.numero, e.cle));
            uint32_t attendu = 1;
            while (attendu <= m.size() && avantDe(e.numero, e.cle)(m[attendu - 1].numero, Cle(m[attendu - 1].cle)))
                ++attendu;
            ASSERT_EQ(p, attendu);
            o.Inserer(p, e.numero, Cle(e.cle));
            m.insert(m.begin() + (p - 1), e);
        } else if (choix < 80) {
            uint32_t p = rng() % 3 ? rng() % uint32_t(m.size()) + 1 : (rng() % 2 ? 1 : uint32_t(m.size()));
            if (rng() % 2) {
                // found by a search first, as a delete by key does: the search's descent is reused
                const Entree& e = m[p - 1];
                ASSERT_EQ(o.PremierNonAvant(avantDe(e.numero, e.cle)), p);
                if (rng() % 4 == 0) o.RemplacerCle(p, Cle(e.cle));
            }
            o.Supprimer(p);
            m.erase(m.begin() + (p - 1));
        } else if (choix < 85) {
            const uint32_t p = rng() % uint32_t(m.size()) + 1;
            o.RemplacerCle(p, Cle(m[p - 1].cle));
        } else if (choix < 99) {
            // a walk forward then back from a random position
            const uint32_t p = rng() % uint32_t(m.size()) + 1;
            for (uint32_t q = p; q <= m.size() && q < p + 200; ++q) ASSERT_EQ(o.Lire(q), m[q - 1].numero);
            for (uint32_t q = p; q >= 1 && q + 200 > p; --q) ASSERT_EQ(o.Lire(q), m[q - 1].numero);
        } else {
            TOrdreIndex copie(o);
            Verifier(copie, m);
            std::vector<uint32_t> numeros;
            o.Extraire(numeros);
            size_t i = 0;
            o.Construire(numeros, [&](uint32_t) { return Cle(m[i++].cle); });
            Verifier(o, m);
        }
        ASSERT_EQ(o.Taille(), m.size());
    }
    Verifier(o, m);
    TOrdreIndex deplace(std::move(o));
    Verifier(deplace, m);
}

INSTANTIATE_TEST_SUITE_P(TaillesDeCle, OrdreIndexModele, ::testing::Values(0u, 4u, 24u));

// An order given another's entries by copy or by move, from one with another key size (leaves of
// another size), keeps growing afterwards: the leaves it reuses or cuts are of its new size.
TEST(OrdreIndexAffectation, AutreTailleDeCle) {
    constexpr uint32_t kGrande = 200;  // past 128 bytes an entry, a leaf is larger than the usual 2 KiB
    unsigned char cle[kGrande];
    auto ajouter = [&](TOrdreIndex& o, uint32_t de, uint32_t a, uint32_t tailleCle) {
        for (uint32_t n = de; n <= a; ++n) {
            std::memset(cle, int(n & 0xFF), tailleCle);
            o.Ajouter(n, cle);
        }
    };
    auto verifier = [](const TOrdreIndex& o, uint32_t nombre, uint32_t tailleCle) {
        ASSERT_EQ(o.Taille(), nombre);
        for (uint32_t p = 1; p <= nombre; ++p) {
            ASSERT_EQ(o.Lire(p), p);
            for (uint32_t k = 0; k < tailleCle; ++k) ASSERT_EQ(o.Cle(p)[k], p & 0xFF) << p;
        }
    };
    TOrdreIndex petit(4), grand(kGrande), autre(kGrande);
    ajouter(petit, 1, 3000, 4);
    ajouter(grand, 1, 2000, kGrande);
    ajouter(autre, 1, 1500, kGrande);
    // Half emptied first: its freed leaves wait for reuse when the copy comes in.
    for (uint32_t k = 0; k < 1500; ++k) petit.Supprimer(petit.Taille());
    petit = grand;
    verifier(petit, 2000, kGrande);
    ajouter(petit, 2001, 4000, kGrande);
    verifier(petit, 4000, kGrande);
    TOrdreIndex moyen(8);
    ajouter(moyen, 1, 2500, 8);
    for (uint32_t k = 0; k < 2000; ++k) moyen.Supprimer(moyen.Taille());
    moyen = std::move(autre);
    ajouter(moyen, 1501, 3000, kGrande);
    verifier(moyen, 3000, kGrande);
    verifier(grand, 2000, kGrande);
}

} // namespace
} // namespace tvl
