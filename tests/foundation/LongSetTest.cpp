#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "foundation/LongSet.h"
#include "foundation/Memoire.h"

using namespace tvl;

namespace {

std::vector<uint32_t> ValeursLongSet(const LongSet& e) { return {e.Valeurs, e.Valeurs + e.Nombre}; }

LongSet Ensemble(std::initializer_list<uint32_t> v) {
    LongSet e{};
    LongSetInitialiser(e);
    for (uint32_t x : v) LongSetAjouter(x, e);
    return e;
}

// Libère ses ensembles à la fin d'un test.
struct Liberateur {
    std::vector<LongSet*> ensembles;
    ~Liberateur() {
        for (auto* e : ensembles) LongSetLiberer(*e);
    }
};

} // namespace

TEST(LongSet, AjoutTrieCroissanceEtDoublon) {
    LongSet e = Ensemble({3, 1, 2});
    Liberateur l{{&e}};
    EXPECT_EQ(ValeursLongSet(e), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(e.Capacite, 5u);
    EXPECT_FALSE(LongSetAjouter(2, e));
    EXPECT_EQ(e.Nombre, 3u);
    for (uint32_t x : {10u, 20u}) LongSetAjouter(x, e);
    EXPECT_EQ(e.Capacite, 5u);
    LongSetAjouter(4294967295u, e);  // sixième valeur ; l'ordre non signé la met en dernier
    EXPECT_EQ(e.Capacite, 10u);
    EXPECT_EQ(e[6], 4294967295u);
    EXPECT_EQ(e[1], 1u);
}

TEST(LongSet, Recherche) {
    LongSet e = Ensemble({2, 4, 6});
    LongSet vide{};
    Liberateur l{{&e}};
    struct Cas { uint32_t valeur, position; bool trouve; };
    for (Cas c : {Cas{5, 3, false}, Cas{1, 1, false}, Cas{7, 4, false}, Cas{4, 2, true}, Cas{6, 3, true}}) {
        uint32_t p = 99;
        EXPECT_EQ(LongSetChercher(c.valeur, e, p), c.trouve) << c.valeur;
        EXPECT_EQ(p, c.position) << c.valeur;
    }
    uint32_t p = 99;
    EXPECT_FALSE(LongSetChercher(3, vide, p));
    EXPECT_EQ(p, 1u);
    p = 99;
    EXPECT_FALSE(LongSetChercherSansTri(3, e, p));
    EXPECT_EQ(p, 99u);
    EXPECT_TRUE(LongSetChercherSansTri(6, e, p));
    EXPECT_EQ(p, 3u);
}

TEST(LongSet, RetraitsEtRetrecissement) {
    LongSet e{};
    Liberateur l{{&e}};
    LongSetInitialiser(e);
    for (uint32_t x = 1; x <= 10; ++x) LongSetAjouter(x, e);
    ASSERT_EQ(e.Capacite, 10u);
    for (uint32_t x = 1; x <= 4; ++x) LongSetSupprimer(x, e);
    EXPECT_EQ(e.Capacite, 10u);
    EXPECT_TRUE(LongSetSupprimer(5, e));  // cinquième retrait : cinq cases libres
    EXPECT_EQ(e.Capacite, 5u);
    EXPECT_FALSE(LongSetSupprimer(5, e));
    EXPECT_TRUE(LongSetSupprimerSansTri(8, e));
    EXPECT_EQ(ValeursLongSet(e), (std::vector<uint32_t>{6, 7, 9, 10}));
    for (uint32_t x : {6u, 7u, 9u, 10u}) LongSetSupprimer(x, e);
    // Vidé depuis cinq cases : le bloc est libéré et l'ensemble redevient non alloué.
    EXPECT_EQ(e.Valeurs, nullptr);
    EXPECT_EQ(e.Capacite, 0u);
    EXPECT_TRUE(LongSetAjouter(3, e));
    EXPECT_EQ(e.Capacite, 5u);
}

TEST(LongSet, InsertionAPositionEtEnFin) {
    LongSet e{};
    Liberateur l{{&e}};
    LongSetInitialiser(e);
    EXPECT_FALSE(LongSetInserer(1, 0, e));
    EXPECT_TRUE(LongSetInserer(7, 4, e));
    EXPECT_EQ(ValeursLongSet(e), (std::vector<uint32_t>{0, 0, 0, 7}));
    EXPECT_TRUE(LongSetInserer(9, 12, e));
    EXPECT_EQ(e.Capacite, 15u);
    EXPECT_EQ(e.Nombre, 12u);
    EXPECT_TRUE(LongSetInserer(5, 1, e));
    EXPECT_EQ(e[1], 5u);
    EXPECT_EQ(e[5], 7u);
    LongSetAjouterEnFin(1, e);
    EXPECT_EQ(e[e.Nombre], 1u);
    LongSetAjouterAvecDoublon(7, e);  // désormais non trié ; vérifie seulement l'ajout
    EXPECT_EQ(e.Nombre, 15u);
}

TEST(LongSet, OperationsEnsemblistes) {
    LongSet a = Ensemble({1, 3, 5, 7}), b = Ensemble({3, 4, 7, 9}), n{};
    Liberateur l{{&a, &b, &n}};
    LongSetReunir(b, a);
    EXPECT_EQ(ValeursLongSet(a), (std::vector<uint32_t>{1, 3, 4, 5, 7, 9}));
    EXPECT_EQ(a.Capacite, 10u);  // agrandi une fois pour tenir les deux nombres
    LongSetReunir(b, n);         // destination non allouée : une copie
    EXPECT_EQ(ValeursLongSet(n), ValeursLongSet(b));
    EXPECT_EQ(n.Capacite, b.Capacite);
    EXPECT_NE(n.Valeurs, b.Valeurs);
    LongSetSoustraire(b, a);
    EXPECT_EQ(ValeursLongSet(a), (std::vector<uint32_t>{1, 5}));
    LongSet c = Ensemble({1, 2, 5, 9}), d = Ensemble({2, 9, 11});
    l.ensembles.push_back(&c);
    l.ensembles.push_back(&d);
    EXPECT_TRUE(LongSetIntersecter(c, d));
    EXPECT_EQ(ValeursLongSet(c), (std::vector<uint32_t>{2, 9}));
    LongSetRetirerCommuns(c, d);
    EXPECT_EQ(ValeursLongSet(c), (std::vector<uint32_t>{}));
    EXPECT_EQ(ValeursLongSet(d), (std::vector<uint32_t>{11}));
    EXPECT_FALSE(LongSetIntersecter(c, d));
}

TEST(LongSet, SommeComparaisonParcoursTri) {
    LongSet a = Ensemble({1, 2}), b = Ensemble({3}), c = Ensemble({1, 3});
    Liberateur l{{&a, &b, &c}};
    EXPECT_EQ(LongSetComparer(a, b), 1);
    EXPECT_EQ(LongSetComparer(c, a), 1);
    EXPECT_EQ(LongSetComparer(a, c), -1);
    EXPECT_EQ(LongSetComparer(a, a), 0);
    LongSetAdditionner(c, a);
    EXPECT_EQ(ValeursLongSet(a), (std::vector<uint32_t>{2, 5}));
    LongSetAdditionner(b, a);  // nombres différents : rien
    EXPECT_EQ(ValeursLongSet(a), (std::vector<uint32_t>{2, 5}));

    uint32_t p = 99;
    auto stopA5 = [](uint32_t v, void* d) { ++*static_cast<int*>(d); return v == 5; };
    int appels = 0;
    EXPECT_TRUE(LongSetParcourir(a, stopA5, &appels, p));
    EXPECT_EQ(p, 2u);
    EXPECT_EQ(appels, 2);
    EXPECT_FALSE(LongSetParcourir(b, stopA5, &appels, p));
    EXPECT_EQ(p, 1u);
    LongSet vide{};
    EXPECT_FALSE(LongSetParcourir(vide, stopA5, &appels, p));
    EXPECT_EQ(p, 0u);

    LongSet t{};
    l.ensembles.push_back(&t);
    for (uint32_t x : {5u, 4294967295u, 1u, 5u, 0u}) LongSetAjouterEnFin(x, t);
    LongSetTrier(t);
    EXPECT_EQ(ValeursLongSet(t), (std::vector<uint32_t>{0, 1, 5, 5, 4294967295u}));
}

// Suites tirées au hasard contre un modèle qui retire une valeur à la fois, comme les algorithmes
// simples : valeurs et capacités doivent concorder après chaque pas.
TEST(LongSet, DifferentielCapacites) {
    std::mt19937 rng(7);
    struct Modele {
        std::vector<uint32_t> v;
        uint32_t cap = 5;
        void Retirer(uint32_t x) {
            auto it = std::lower_bound(v.begin(), v.end(), x);
            if (it == v.end() || *it != x) return;
            v.erase(it);
            if (v.size() + 5 == cap) cap -= 5;
        }
    };
    auto aleatoire = [&](std::size_t n, uint32_t max) {
        std::set<uint32_t> s;
        while (s.size() < n) s.insert(rng() % max);
        return std::vector<uint32_t>(s.begin(), s.end());
    };
    for (int tour = 0; tour < 300; ++tour) {
        LongSet e{};
        LongSetInitialiser(e);
        Modele m;
        for (int pas = 0; pas < 40; ++pas) {
            const int op = rng() % 5;
            const auto autre = aleatoire(rng() % 12, 60);
            LongSet s{};
            for (uint32_t x : autre) LongSetAjouterEnFin(x, s);
            if (op == 0) {
                for (uint32_t x : autre) {
                    LongSetAjouter(x, e);
                    auto it = std::lower_bound(m.v.begin(), m.v.end(), x);
                    if (it == m.v.end() || *it != x) {
                        if (m.v.size() == m.cap) m.cap += 5;
                        m.v.insert(it, x);
                    }
                }
            } else if (op == 1) {
                for (uint32_t x : autre) {
                    LongSetSupprimer(x, e);
                    m.Retirer(x);
                }
            } else if (op == 2 && e.Valeurs) {
                LongSetReunir(s, e);
                while (m.cap < m.v.size() + autre.size()) m.cap += 5;
                std::vector<uint32_t> u;
                std::set_union(m.v.begin(), m.v.end(), autre.begin(), autre.end(), std::back_inserter(u));
                m.v = u;
            } else if (op == 3 && e.Valeurs) {
                LongSetSoustraire(s, e);
                for (uint32_t x : autre) m.Retirer(x);
            } else if (op == 4) {
                LongSetIntersecter(e, s);
                std::vector<uint32_t> absents;
                for (auto it = m.v.rbegin(); it != m.v.rend(); ++it)
                    if (!std::binary_search(autre.begin(), autre.end(), *it)) absents.push_back(*it);
                for (uint32_t x : absents) m.Retirer(x);
            }
            LongSetLiberer(s);
            ASSERT_EQ(ValeursLongSet(e), m.v) << "tour " << tour << " pas " << pas << " op " << op;
            ASSERT_EQ(e.Capacite, m.cap) << "tour " << tour << " pas " << pas << " op " << op;
            if (!e.Valeurs) {  // libéré quand vidé depuis cinq cases : on recommence
                LongSetInitialiser(e);
                m.cap = 5;
            }
        }
        LongSetLiberer(e);
    }
}

TEST(Memoire, AllocationEtReallocation) {
    void* b = AllouerMemoire(8);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(AllouerMemoire(0), nullptr);
    const unsigned char octets[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memcpy(b, octets, 8);
    ReallouerMemoire(b, 8, 4);
    EXPECT_EQ(std::memcmp(b, octets, 4), 0);
    ReallouerMemoire(b, 4, 12);
    EXPECT_EQ(std::memcmp(b, octets, 4), 0);
    for (int i = 4; i < 12; ++i) EXPECT_EQ(static_cast<unsigned char*>(b)[i], 0) << i;
    ReallouerMemoire(b, 12, 0);
    EXPECT_EQ(b, nullptr);
    b = AllouerMemoire(4);
    LibererMemoire(b, 4);
    EXPECT_EQ(b, nullptr);
}
