#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "TableFixture.h"
#include "recordstore/ChangementsStockage.h"
#include "recordstore/Stockage.h"

using namespace tvl;
using namespace tvl::test;

using V = std::vector<uint32_t>;

TEST(StockageCreation, TaillesPagesEtRefus) {
    struct Cas { int32_t maximum; uint32_t taille; uint32_t record, parPage; };
    for (Cas c : {Cas{0, 27, 28, 1024}, Cas{-1, 27, 28, 1024}, Cas{0, 600, 600, 436}, Cas{10, 24, 24, 10},
                  Cas{100000, 48, 48, 5461}, Cas{0, 262143, 262144, 1}}) {
        TTableStockage* t = nullptr;
        ASSERT_TRUE(StockageCreerTable(t, c.maximum, c.taille, 1)) << c.taille;
        EXPECT_EQ(StockageStatut, 0);
        EXPECT_EQ(StockageTailleRecord(t), c.record);
        EXPECT_EQ(StockageRecordsParPage(t), c.parPage) << c.taille;
        EXPECT_EQ(StockageNombreIndex(t), 2u);
        StockageLibererTable(t);
    }
    // No page could hold one record, or no record at all: refused, handle left null.
    for (uint32_t taille : {262145u, 300000u, 0u}) {
        TTableStockage* t = reinterpret_cast<TTableStockage*>(&taille);
        EXPECT_FALSE(StockageCreerTable(t, 0, taille, 1));
        EXPECT_EQ(t, nullptr);
    }
}

TEST(StockageCreation, DefinitionsRefusees) {
    TTableStockage* t = nullptr;
    ASSERT_TRUE(StockageCreerTable(t, 0, 24, 2));
    Rec& b = EnregistrementCourant<Rec>(t);
    EXPECT_FALSE(StockageDefinirIndex(t, 0, 1, false));  // index 0 is the store's own
    EXPECT_FALSE(StockageDefinirIndex(t, 3, 1, false));  // beyond the declared count
    EXPECT_TRUE(StockageDefinirIndex(t, 1, 2, true));
    EXPECT_FALSE(StockageDefinirPartieCle(t, 1, 0, &b.Ident, 4, ComparerCardinal));
    EXPECT_FALSE(StockageDefinirPartieCle(t, 1, 3, &b.Ident, 4, ComparerCardinal));
    EXPECT_FALSE(StockageDefinirPartieCle(t, 2, 1, &b.Ident, 4, ComparerCardinal));  // index 2 not defined: it has no key field
    EXPECT_FALSE(StockageDefinirPartieCle(t, 1, 1, &b.Ident, 4, nullptr));
    EXPECT_FALSE(StockageDefinirPartieCle(t, 1, 1, reinterpret_cast<uint8_t*>(&b) + 22, 4, ComparerCardinal));
    EXPECT_FALSE(StockageDefinirPartieCle(t, 1, 1, &t, 4, ComparerCardinal));  // not in the buffer
    EXPECT_TRUE(StockageDefinirPartieCle(t, 1, 1, &b.Ident, 4, ComparerCardinal));
    // The second key field of index 1 left undeclared: it compares equal.
    b.Ident = 5;
    ASSERT_TRUE(StockageAjouterRecord(t));
    EXPECT_FALSE(StockageDefinirIndex(t, 2, 1, false));  // after the first insert
    EXPECT_FALSE(StockageDefinirPartieCle(t, 1, 2, &b.Valeur, 4, ComparerEntier));
    b.Ident = 5;
    EXPECT_FALSE(StockageAjouterRecord(t));
    EXPECT_EQ(StockageStatut, -2);
    // Index numbers the table does not have are refused without touching the cursor.
    EXPECT_FALSE(StockageAllerALaPosition(t, 3, 1));
    EXPECT_EQ(StockageStatut, 0);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 1u);
    EXPECT_EQ(StockageChercherCle(t, 9), 0u);
    EXPECT_EQ(StockagePositionDuRecord(t, 1, 3), 0u);
    EXPECT_EQ(StockageRecordALaPosition(t, 1, 3), 0u);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 1u);
    StockageLibererTable(t);
}

TEST(StockageCreation, TableNulle) {
    TTableStockage* nul = nullptr;
    EXPECT_EQ(StockageNombreRecords(nul), 0u);
    StockageSauverPosition(nul);
    EXPECT_FALSE(StockageRestaurerPosition(nul));
    StockageLibererTable(nul);
    TTableStockage* copie = reinterpret_cast<TTableStockage*>(&copie);
    StockageDupliquerTable(nul, copie);
    EXPECT_EQ(copie, reinterpret_cast<TTableStockage*>(&copie));
    LongSet e{};
    LongSetAjouterEnFin(4, e);
    StockageConvertirEnPositions(e, nul, 0);
    EXPECT_EQ(e.Nombre, 1u);
    LongSetLiberer(e);
    EXPECT_FALSE(StockageParcourir(nul, 0, [](void*) { return true; }, nullptr, nullptr, nullptr, true));
}

class TableMax10 : public TableTest {
    int32_t Maximum() const override { return 10; }
};

TEST_F(TableMax10, InsertionsEtTablePleine) {
    EXPECT_TRUE(Inserer(100, 1));
    EXPECT_EQ(StockageStatut, 1);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 1u);
    for (uint32_t i = 2; i <= 10; ++i) ASSERT_TRUE(Inserer(100 + i, 1));
    StockageAllerAuRecord(t, 4);
    EXPECT_FALSE(Inserer(500, 1));
    EXPECT_EQ(StockageStatut, -1);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 4u);  // previous current record kept
    EXPECT_EQ(Tampon().Ident, 500u);                 // the caller's buffer too
    EXPECT_EQ(StockageNombreRecords(t), 10u);
}

TEST_F(TableTest, DoublonsUniquesRefuses) {
    ASSERT_TRUE(Inserer(7, 1));
    ASSERT_TRUE(Inserer(8, 2));
    EXPECT_FALSE(Inserer(7, 3));
    EXPECT_EQ(StockageStatut, -2);
    EXPECT_EQ(StockageIndexEnDoublon, 1u);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 2u);
    EXPECT_EQ(StockageNombreRecords(t), 2u);
    EXPECT_TRUE(Inserer(9, 3));
    EXPECT_EQ(StockageIndexEnDoublon, 0u);  // cleared by every check
}

TEST_F(TableTest, NumerosLibresReutilises) {
    for (uint32_t i = 1; i <= 5; ++i) ASSERT_TRUE(Inserer(i, 0));
    StockageAllerAuRecord(t, 3);
    ASSERT_TRUE(StockageSupprimerRecord(t));
    EXPECT_EQ(Libres(), V{3});
    ASSERT_TRUE(Inserer(33, 0));
    EXPECT_EQ(StockageNumeroRecordCourant(t), 3u);
    EXPECT_EQ(StockagePositionCourante(t, 0), 3u);
    EXPECT_EQ(Libres(), V{});

    StockageAllerAuRecord(t, 4);
    StockageSupprimerRecord(t);
    EXPECT_EQ(Libres(), V{4});
    StockageAllerAuRecord(t, 5);
    StockageSupprimerRecord(t);
    EXPECT_EQ(Libres(), V{});  // 4 dropped when 5, the highest, went
    ASSERT_TRUE(Inserer(44, 0));
    EXPECT_EQ(StockageNumeroRecordCourant(t), 4u);
    EXPECT_FALSE(StockageAllerAuRecord(t, 5));
}

// The highest number goes while the free numbers lie far below it, past the words the rank tree
// covers: the free numbers stay free, the order stays whole, the smallest is reused next.
TEST_F(TableTest, PlusHautSupprimeLoinAuDessusDesLibres) {
    const struct {
        uint32_t Nombre;
        std::vector<uint32_t> Libres;
    } cas[] = {
        {5000, {1}},             // one free number, 4,998 live ones above the tree's 4,096
        {5000, {4095}},          // the free number in the last word the tree covers
        {9000, {1, 2, 70, 4097}},
        {4098, {4096}},          // the highest lies just past the tree
        {130, {64, 65}},         // small: free numbers in two words
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nombre);
        StockageLibererTable(t);
        ASSERT_TRUE(CreerTableTest(t));
        for (uint32_t i = 1; i <= c.Nombre; ++i) ASSERT_TRUE(Inserer(i, 0));
        for (uint32_t n : c.Libres) {
            ASSERT_TRUE(StockageAllerAuRecord(t, n));
            ASSERT_TRUE(StockageSupprimerRecord(t));
        }
        ASSERT_TRUE(StockageAllerAuRecord(t, c.Nombre));
        ASSERT_TRUE(StockageSupprimerRecord(t));
        EXPECT_EQ(Libres(), c.Libres);
        std::vector<uint32_t> vivants;
        for (uint32_t k = 1; k < c.Nombre; ++k)
            if (std::find(c.Libres.begin(), c.Libres.end(), k) == c.Libres.end()) vivants.push_back(k);
        EXPECT_EQ(Ordre(0), vivants);
        EXPECT_EQ(StockageRecordALaPosition(t, uint32_t(vivants.size()), 0), c.Nombre - 1);
        ASSERT_TRUE(Inserer(100000, 0));
        EXPECT_EQ(StockageNumeroRecordCourant(t), c.Libres.front());
    }
}

// The number order with free numbers spread over many words (past 64 words of 64 numbers): every
// position gives the live number of that rank and back, through deletes, reuse and the highest
// numbers going.
TEST_F(TableTest, OrdreDesNumerosAvecBeaucoupDeLibres) {
    const uint32_t n = 20000;
    for (uint32_t i = 1; i <= n; ++i) ASSERT_TRUE(Inserer(i, 0));
    std::vector<bool> vivant(n + 1, true);
    auto verifier = [&](const char* etape) {
        std::vector<uint32_t> attendus;
        for (uint32_t k = 1; k < vivant.size(); ++k)
            if (vivant[k]) attendus.push_back(k);
        ASSERT_EQ(StockageNombreRecords(t), attendus.size()) << etape;
        EXPECT_EQ(Ordre(0), attendus) << etape;
        for (uint32_t p = 1; p <= attendus.size(); p += 97)
            ASSERT_EQ(StockagePositionDuRecord(t, attendus[p - 1], 0), p) << etape;
    };
    std::mt19937 rng(7);
    for (uint32_t k = 0; k < n / 2; ++k) {
        const uint32_t num = rng() % n + 1;
        if (vivant[num] && StockageAllerAuRecord(t, num)) {
            ASSERT_TRUE(StockageSupprimerRecord(t));
            vivant[num] = false;
        }
    }
    verifier("suppressions");
    // the highest numbers go: the free numbers above the new highest are dropped
    uint32_t haut = n;
    for (int k = 0; k < 3000; ++k, --haut)
        if (vivant[haut]) {
            StockageAllerAuRecord(t, haut);
            ASSERT_TRUE(StockageSupprimerRecord(t));
            vivant[haut] = false;
        }
    while (!vivant.empty() && !vivant.back()) vivant.pop_back();
    verifier("plus hauts");
    // reuse, smallest first
    for (uint32_t k = 0; k < 4000; ++k) {
        ASSERT_TRUE(Inserer(100000 + k, 0));
        const uint32_t num = StockageNumeroRecordCourant(t);
        if (num >= vivant.size()) vivant.resize(num + 1, false);
        ASSERT_FALSE(vivant[num]);
        vivant[num] = true;
    }
    verifier("reemplois");
}

TEST_F(TableTest, RechercheParCle) {
    // Values 10, 20, 20, 20, 30 in records 1..5 (inserted out of order).
    const int32_t valeurs[] = {20, 10, 30, 20, 20};
    for (uint32_t i = 0; i < 5; ++i) ASSERT_TRUE(Inserer(i + 1, valeurs[i]));
    struct Cas { int32_t cle; uint32_t position, statut, numero; };
    for (Cas c : {Cas{20, 2, 1, 1}, Cas{15, 2, 2, 1}, Cas{5, 1, 2, 2}, Cas{30, 5, 1, 3}}) {
        Tampon() = FaireRec(0, c.cle);
        EXPECT_EQ(StockageChercherCle(t, 2), c.position) << c.cle;
        EXPECT_EQ(uint32_t(StockageStatut), c.statut) << c.cle;
        EXPECT_EQ(StockageNumeroRecordCourant(t), c.numero) << c.cle;
        EXPECT_EQ(Tampon().Valeur, valeurs[c.numero - 1]);
    }
    Tampon() = FaireRec(0, 31);
    EXPECT_EQ(StockageChercherCle(t, 2), 6u);
    EXPECT_EQ(StockageStatut, 0);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 0u);
    EXPECT_TRUE(TamponVide());
}

TEST_F(TableTest, ParcoursSuivantPrecedent) {
    const int32_t valeurs[] = {20, 10, 30, 20, 20};
    for (uint32_t i = 0; i < 5; ++i) ASSERT_TRUE(Inserer(i + 1, valeurs[i]));
    Tampon() = FaireRec(0, 20);
    StockageChercherCle(t, 2);
    std::vector<std::pair<uint32_t, int32_t>> vus{{StockageNumeroRecordCourant(t), StockageStatut}};
    while (StockageAllerAuSuivant(t, 2)) vus.emplace_back(StockageNumeroRecordCourant(t), StockageStatut);
    EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, int32_t>>{{1, 1}, {4, 1}, {5, 1}, {3, 2}}));
    EXPECT_EQ(StockageStatut, 0);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 0u);
    EXPECT_TRUE(StockageAllerAuSuivant(t, 2));  // starts again at position 1
    EXPECT_EQ(StockageNumeroRecordCourant(t), 2u);
    EXPECT_FALSE(StockageAllerAuPrecedent(t, 2));
    EXPECT_TRUE(StockageAllerAuPrecedent(t, 2));  // from no record: the last position
    EXPECT_EQ(StockageNumeroRecordCourant(t), 3u);
    // Reached by number, then walked in another index.
    StockageAllerAuRecord(t, 4);
    EXPECT_EQ(StockageStatut, 1);
    EXPECT_TRUE(StockageAllerAuSuivant(t, 2));
    EXPECT_EQ(StockageNumeroRecordCourant(t), 5u);
    EXPECT_TRUE(StockageAllerAuDernier(t, 1));
    EXPECT_EQ(StockageNumeroRecordCourant(t), 5u);
    EXPECT_EQ(StockagePositionCourante(t, 2), 4u);
}

TEST_F(TableTest, SuppressionPendantUnParcours) {
    for (uint32_t i = 1; i <= 6; ++i) ASSERT_TRUE(Inserer(i, int32_t(i)));
    StockageAllerALaPosition(t, 2, 3);
    ASSERT_TRUE(StockageSupprimerRecord(t));
    EXPECT_EQ(StockageNumeroRecordCourant(t), 0u);
    EXPECT_TRUE(TamponVide());
    EXPECT_TRUE(StockageAllerAuSuivant(t, 2));  // position 4 now holds record 5: record 4 passed over
    EXPECT_EQ(StockageNumeroRecordCourant(t), 5u);
    StockageAllerALaPosition(t, 2, 3);
    StockageSupprimerRecord(t);
    EXPECT_TRUE(StockageAllerAuPrecedent(t, 2));
    EXPECT_EQ(StockageNumeroRecordCourant(t), 2u);
    EXPECT_EQ(StockageSupprimerRecord(t), true);
    EXPECT_FALSE(StockageSupprimerRecord(t));
    EXPECT_EQ(StockageStatut, -3);
    EXPECT_FALSE(StockageModifierRecord(t));
    EXPECT_EQ(StockageStatut, -4);
}

TEST_F(TableTest, Modifications) {
    for (uint32_t i = 1; i <= 5; ++i) ASSERT_TRUE(Inserer(i * 10, int32_t(i), "n"));
    // A change outside every key: orders untouched, cursor on the record, no current index.
    StockageAllerALaPosition(t, 2, 2);
    Tampon().CleFichier = 77;
    ASSERT_TRUE(StockageModifierRecord(t));
    EXPECT_EQ(StockageStatut, 0);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 2u);
    EXPECT_EQ(Ordre(2), (V{1, 2, 3, 4, 5}));
    // A key moved down and up.
    Tampon().Valeur = 9;
    ASSERT_TRUE(StockageModifierRecord(t));
    EXPECT_EQ(Ordre(2), (V{1, 3, 4, 5, 2}));
    StockageAllerAuRecord(t, 5);
    Tampon().Valeur = 0;
    EcrireNom(Tampon(), "A");
    ASSERT_TRUE(StockageModifierRecord(t));
    EXPECT_EQ(Ordre(2), (V{5, 1, 3, 4, 2}));
    EXPECT_EQ(Ordre(3), (V{5, 1, 2, 3, 4}));
    // A unique key already held by another record.
    StockageAllerAuRecord(t, 3);
    Tampon().Ident = 40;
    EXPECT_FALSE(StockageModifierRecord(t));
    EXPECT_EQ(StockageStatut, -5);
    EXPECT_EQ(StockageIndexEnDoublon, 1u);
    Tampon().Ident = 30;  // its own key does not count
    EXPECT_TRUE(StockageModifierRecord(t));
    EXPECT_EQ(StockageIndexEnDoublon, 0u);
    StockageAllerAuRecord(t, 3);
    EXPECT_EQ(Tampon().Ident, 30u);
}

TEST_F(TableTest, SauvegardesDePosition) {
    for (uint32_t i = 1; i <= 4; ++i) ASSERT_TRUE(Inserer(i, 0));
    StockageAllerAuRecord(t, 2);
    StockageSauverPosition(t);
    StockageAllerAuRecord(t, 3);
    StockageSauverPosition(t);
    Tampon().Valeur = 99;  // not written: lost on restore
    StockageSupprimerRecord(t);
    EXPECT_FALSE(StockageRestaurerPosition(t));  // record 3 was deleted
    EXPECT_EQ(StockageStatut, 0);
    EXPECT_TRUE(StockageRestaurerPosition(t));
    EXPECT_EQ(StockageNumeroRecordCourant(t), 2u);
    EXPECT_EQ(StockageStatut, 1);
    EXPECT_FALSE(StockageRestaurerPosition(t));  // empty stack

    StockageAllerAuRecord(t, 99);
    StockageSauverPosition(t);
    EXPECT_FALSE(StockageRestaurerPosition(t));
    EXPECT_EQ(StockageStatut, 0);

    // The guard restores on every path, once.
    StockageAllerAuRecord(t, 1);
    {
        TPositionSauvee garde(t);
        StockageAllerAuRecord(t, 4);
    }
    EXPECT_EQ(StockageNumeroRecordCourant(t), 1u);
    {
        TPositionSauvee garde(t);
        StockageAllerAuRecord(t, 4);
        EXPECT_TRUE(garde.Restaurer());
        StockageAllerAuRecord(t, 2);
    }
    EXPECT_EQ(StockageNumeroRecordCourant(t), 2u);
    EXPECT_FALSE(StockageRestaurerPosition(t));
}

TEST_F(TableTest, PositionEtRecordSansDeplacement) {
    for (uint32_t i = 1; i <= 5; ++i) ASSERT_TRUE(Inserer(i, int32_t(10 - i)));
    StockageAllerAuRecord(t, 2);
    EXPECT_EQ(StockagePositionDuRecord(t, 2, 2), 4u);
    EXPECT_EQ(StockagePositionDuRecord(t, 9, 2), 0u);
    EXPECT_EQ(StockageRecordALaPosition(t, 1, 2), 5u);
    EXPECT_EQ(StockageRecordALaPosition(t, 6, 2), 0u);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 2u);
    EXPECT_EQ(Tampon().Ident, 2u);
}

TEST_F(TableTest, ConversionEnPositions) {
    for (uint32_t i = 1; i <= 8; ++i) ASSERT_TRUE(Inserer(i, int32_t(10 - i)));
    LongSet e{};
    for (uint32_t n : {2u, 7u, 9u}) LongSetAjouterEnFin(n, e);
    StockageConvertirEnPositions(e, t, 2);
    EXPECT_EQ(V(e.Valeurs, e.Valeurs + e.Nombre), (V{2, 7}));  // record 7 is 2nd, record 2 is 7th
    EXPECT_EQ(StockageNumeroRecordCourant(t), 0u);  // the move to 9, the last one, failed
    LongSetLiberer(e);
}

namespace {
struct EtatParcours {
    TTableStockage* t;
    std::vector<uint32_t> vus;
    uint32_t aSupprimer = 0;
    uint32_t arretA = 0;
};
bool Action(void* p) {
    auto* e = static_cast<EtatParcours*>(p);
    e->vus.push_back(StockageNumeroRecordCourant(e->t));
    if (e->aSupprimer) {
        TPositionSauvee garde(e->t);
        StockageAllerAuRecord(e->t, e->aSupprimer);
        StockageSupprimerRecord(e->t);
        e->aSupprimer = 0;
    }
    return e->vus.size() == e->arretA;
}
bool Pairs(void* p) {
    auto* e = static_cast<EtatParcours*>(p);
    return EnregistrementCourant<Rec>(e->t).Valeur % 2 == 0;
}
} // namespace

TEST_F(TableTest, Parcours) {
    for (uint32_t i = 1; i <= 6; ++i) ASSERT_TRUE(Inserer(i, int32_t(7 - i)));  // index 2: 6,5,...,1
    StockageAllerAuRecord(t, 2);
    EtatParcours e{t, {}, 3};
    EXPECT_FALSE(StockageParcourir(t, 2, Action, &e, nullptr, nullptr, true));
    EXPECT_EQ(e.vus, (V{6, 5, 4, 2, 1}));  // 3 deleted by the first action: skipped
    EXPECT_EQ(StockageNumeroRecordCourant(t), 2u);

    EtatParcours f{t, {}, 0, 3};
    EXPECT_TRUE(StockageParcourir(t, 0, Action, &f, nullptr, nullptr, false));
    EXPECT_EQ(f.vus, (V{1, 2, 4}));

    EtatParcours g{t, {}, 0, 0};
    EXPECT_FALSE(StockageParcourirAvecMethodes(t, 2, &g, Action, Pairs, &g, true));
    EXPECT_EQ(g.vus, (V{5, 1}));  // even values 2 and 6 (record 3, value 4, is gone)
}

TEST_F(TableTest, DuplicationIndependante) {
    for (uint32_t i = 1; i <= 5; ++i) ASSERT_TRUE(Inserer(i, int32_t(i % 3)));
    StockageAllerAuRecord(t, 2);
    StockageSupprimerRecord(t);
    StockageAllerAuRecord(t, 4);
    StockageSauverPosition(t);
    TTableStockage* c = nullptr;
    StockageDupliquerTable(t, c);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(StockageStatut, 0);
    EXPECT_EQ(StockageNumeroRecordCourant(c), 4u);
    EXPECT_EQ(EnregistrementCourant<Rec>(c).Ident, 4u);
    EXPECT_EQ(StockageNombreRecords(c), 4u);
    EXPECT_EQ(StockageNumerosLibres(c)->Nombre, 1u);
    EnregistrementCourant<Rec>(c).Valeur = 50;
    StockageModifierRecord(c);
    EnregistrementCourant<Rec>(c) = FaireRec(77, 0);
    StockageAjouterRecord(c);
    EXPECT_EQ(StockageNumeroRecordCourant(c), 2u);
    EXPECT_EQ(StockageNombreRecords(t), 4u);
    StockageAllerAuRecord(t, 4);
    EXPECT_EQ(Tampon().Valeur, 1);
    StockageAllerAuRecord(c, 1);
    EXPECT_TRUE(StockageRestaurerPosition(c));  // the saved positions came along
    EXPECT_EQ(StockageNumeroRecordCourant(c), 4u);
    EXPECT_EQ(EnregistrementCourant<Rec>(c).Valeur, 50);
    StockageLibererTable(c);
}

// Loading in any order keeps the order of equal keys by record number, whichever way the index is built.
TEST_F(TableTest, ChargementEnDesordre) {
    std::vector<int32_t> valeurs;
    for (uint32_t i = 1; i <= 3000; ++i) {
        valeurs.push_back(int32_t((i * 7919u) % 101));
        ASSERT_TRUE(Inserer(i, valeurs.back(), i % 2 ? "Abc" : "aBC"));
    }
    const V ordre = Ordre(2);
    ASSERT_EQ(ordre.size(), 3000u);
    for (std::size_t k = 1; k < ordre.size(); ++k) {
        const int32_t a = valeurs[ordre[k - 1] - 1], b = valeurs[ordre[k] - 1];
        ASSERT_TRUE(a < b || (a == b && ordre[k - 1] < ordre[k])) << k;
    }
    V attendu(3000);
    for (uint32_t i = 0; i < 3000; ++i) attendu[i] = i + 1;
    EXPECT_EQ(Ordre(3), attendu);  // every name equal without case: number order
    Tampon() = FaireRec(0, 50);
    StockageChercherCle(t, 2);
    EXPECT_EQ(StockageStatut, 1);
    EXPECT_EQ(Tampon().Valeur, 50);
}

namespace {
// A table whose one index is a float compared with the usual tolerance.
struct RecReel {
    double Date;
    uint32_t Reserve[2];
};
TTableStockage* TableDeReels() {
    TTableStockage* t = nullptr;
    if (!StockageCreerTable(t, 0, sizeof(RecReel), 1)) return nullptr;
    RecReel& tampon = EnregistrementCourant<RecReel>(t);
    if (!StockageDefinirIndex(t, 1, 1, false) || !StockageDefinirPartieCle(t, 1, 1, &tampon.Date, 8, ComparerReels)) {
        StockageLibererTable(t);
        return nullptr;
    }
    return t;
}
double Tolerance(double v) { return ToleranceReels(std::fabs(v)); }
} // namespace

// Floats a little nearer and a little farther than the tolerance (and than twice it) from each
// sought value: a search lands where a scan with the tolerant compare says, the status telling
// whether the record reached compares equal. Numbers rise with the values, so that equal keys in
// number order are also in value order and "before" holds for a prefix of the index.
TEST(StockageRecherche, ReelsAuBordDeLaTolerance) {
    TTableStockage* t = TableDeReels();
    ASSERT_NE(t, nullptr);
    RecReel& tampon = EnregistrementCourant<RecReel>(t);
    std::vector<double> valeurs;
    for (const double centre : {-40000.5, -1.0, 0.0, 1e-3, 1.0, 40000.25, 1e9}) {
        const double tolerance = Tolerance(centre);
        for (int k = -64; k <= 64; ++k) valeurs.push_back(centre + k * tolerance / 16);
    }
    for (const double v : valeurs) {
        tampon = RecReel{v, {0, 0}};
        ASSERT_TRUE(StockageAjouterRecord(t));
    }
    std::vector<double> cherches = valeurs;
    for (const double v : {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                           -1e300, 1e300, 0.5, -0.0})
        cherches.push_back(v);
    for (const double v : cherches) {
        uint32_t attendu = 1;
        while (attendu <= valeurs.size() && ComparerDeuxReels(valeurs[attendu - 1], v) < 0) ++attendu;
        tampon = RecReel{v, {0, 0}};
        ASSERT_EQ(StockageChercherCle(t, 1), attendu) << v;
        const bool egal = attendu <= valeurs.size() && ComparerDeuxReels(valeurs[attendu - 1], v) == 0;
        ASSERT_EQ(StockageStatut, attendu > valeurs.size() ? 0 : egal ? 1 : 2) << v;
    }
    StockageLibererTable(t);
}

// Values within one tolerance of each other are equal keys and rank by number: entered in falling
// order, each cluster stands in the index against the plain order of its values. Searches around
// the clusters find the place a scan of the index finds (where "before the value sought" holds for a
// prefix of the index, as a search requires), and every record is found again to be deleted.
TEST(StockageRecherche, ReelsEgauxRangesParNumero) {
    TTableStockage* t = TableDeReels();
    ASSERT_NE(t, nullptr);
    RecReel& tampon = EnregistrementCourant<RecReel>(t);
    // Several leaves: 300 clusters of 8 values spanning 7/8 of a tolerance.
    std::vector<double> centres;
    for (int c = 0; c < 300; ++c) centres.push_back(c % 2 ? 1.0 + c * 1e-9 : 40000.0 + c);
    for (const double centre : centres) {
        const double tolerance = Tolerance(centre);
        for (int k = 7; k >= 0; --k) {
            tampon = RecReel{centre + k * tolerance / 8, {0, 0}};
            ASSERT_TRUE(StockageAjouterRecord(t));
        }
    }
    const uint32_t n = StockageNombreRecords(t);
    std::vector<double> ordre;
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1)) ordre.push_back(tampon.Date);
    ASSERT_EQ(ordre.size(), n);
    uint32_t cherches = 0;
    for (std::size_t c = 0; c < centres.size(); c += 7) {
        const double tolerance = Tolerance(centres[c]);
        for (int k = -48; k <= 64; ++k) {
            const double v = centres[c] + k * tolerance / 16;
            uint32_t attendu = 1;
            while (attendu <= n && ComparerDeuxReels(ordre[attendu - 1], v) < 0) ++attendu;
            bool prefixe = true;
            for (uint32_t p = attendu; p <= n; ++p) prefixe &= ComparerDeuxReels(ordre[p - 1], v) >= 0;
            if (!prefixe) continue;
            ++cherches;
            tampon = RecReel{v, {0, 0}};
            ASSERT_EQ(StockageChercherCle(t, 1), attendu) << c << ' ' << k;
        }
    }
    EXPECT_GT(cherches, 3000u);
    std::vector<uint32_t> numeros(n);
    for (uint32_t k = 0; k < n; ++k) numeros[k] = k + 1;
    std::shuffle(numeros.begin(), numeros.end(), std::mt19937(7));
    for (const uint32_t numero : numeros) {
        ASSERT_TRUE(StockageAllerAuRecord(t, numero));
        ASSERT_TRUE(StockageSupprimerRecord(t));
    }
    EXPECT_EQ(StockageNombreRecords(t), 0u);
    EXPECT_FALSE(StockageAllerAuPremier(t, 1));
    StockageLibererTable(t);
}

TEST_F(TableTest, LectureParNumeroSansDeplacement) {
    ASSERT_TRUE(Inserer(10, 1, "a"));
    ASSERT_TRUE(Inserer(20, 2, "b"));
    ASSERT_TRUE(Inserer(30, 3, "c"));
    ASSERT_TRUE(StockageAllerAuRecord(t, 1));
    ASSERT_TRUE(StockageSupprimerRecord(t));
    ASSERT_TRUE(StockageAllerALaPosition(t, 2, 2));  // record 3 through the value index
    Tampon().Valeur = 99;
    StockageStatut = 5;
    Rec lu{};
    ASSERT_TRUE(StockageLireRecord(t, 2, &lu, sizeof lu));
    EXPECT_EQ(lu.Ident, 20u);
    ASSERT_TRUE(StockageLireRecord(t, 3, &lu, sizeof lu));
    EXPECT_EQ(lu.Valeur, 3);  // the stored record, not the buffer's edit
    // Nothing moved: cursor, index position, buffer, status.
    EXPECT_EQ(StockageNumeroRecordCourant(t), 3u);
    EXPECT_EQ(StockagePositionCourante(t, 2), 2u);
    EXPECT_EQ(Tampon().Valeur, 99);
    EXPECT_EQ(StockageStatut, 5);
    // A number not live, a size above the record's, a null table: refused, the copy untouched.
    struct Cas { const char* quoi; TTableStockage* table; uint32_t numero; uint32_t taille; };
    for (Cas c : {Cas{"free", t, 1, sizeof(Rec)}, Cas{"zero", t, 0, sizeof(Rec)}, Cas{"beyond", t, 4, sizeof(Rec)},
                  Cas{"too long", t, 2, sizeof(Rec) + 2}, Cas{"null table", nullptr, 2, sizeof(Rec)}}) {
        Rec copie = FaireRec(77, 77);
        uint8_t place[sizeof(Rec) + 2] = {};
        void* cible = c.taille > sizeof(Rec) ? static_cast<void*>(place) : static_cast<void*>(&copie);
        EXPECT_FALSE(StockageLireRecord(c.table, c.numero, cible, c.taille)) << c.quoi;
        EXPECT_EQ(copie.Ident, 77u) << c.quoi;
    }
    EXPECT_EQ(StockageStatut, 5);
}

// A table declared with more indexes than it defines (a unit that declares an index and never
// gives its key): the undefined one holds every record, its keys all equal, and records are
// added, found, changed and deleted through it, many of them, in any order.
TEST(StockageCreation, IndexDeclareJamaisDefini) {
    TTableStockage* t = nullptr;
    ASSERT_TRUE(StockageCreerTable(t, 0, 24, 3));
    Rec& b = EnregistrementCourant<Rec>(t);
    ASSERT_TRUE(StockageDefinirIndex(t, 1, 1, true));
    ASSERT_TRUE(StockageDefinirPartieCle(t, 1, 1, &b.Ident, 4, ComparerCardinal));
    // index 2 declared, never defined; index 3 defined without its key part
    ASSERT_TRUE(StockageDefinirIndex(t, 3, 1, false));
    constexpr uint32_t n = 3000;
    for (uint32_t i = 1; i <= n; ++i) {
        b = FaireRec(i, int32_t(i % 7));
        ASSERT_TRUE(StockageAjouterRecord(t)) << i;
    }
    std::mt19937 alea(7);
    std::vector<uint32_t> ordre(n);
    for (uint32_t i = 0; i < n; ++i) ordre[i] = i + 1;
    std::shuffle(ordre.begin(), ordre.end(), alea);
    for (uint32_t k = 0; k < n; ++k) {
        b.Ident = ordre[k];
        StockageChercherCle(t, 1);
        ASSERT_EQ(StockageStatut, 1) << ordre[k];
        if (k % 3 == 0) {
            b.Valeur = -1;
            ASSERT_TRUE(StockageModifierRecord(t));
        }
        ASSERT_TRUE(StockageSupprimerRecord(t)) << ordre[k];
        EXPECT_EQ(StockageNombreRecords(t), n - k - 1);
    }
    for (uint32_t index : {1u, 2u, 3u}) EXPECT_FALSE(StockageAllerAuPremier(t, index)) << index;
    StockageLibererTable(t);
}

// A copy put back in place of its table takes the table's handle: a handle taken before still
// reads the table, now as the copy held it, cursor and saved positions included.
TEST_F(TableTest, CopieRemiseSousLaPoigneDeLaTable) {
    for (uint32_t i = 1; i <= 5; ++i) ASSERT_TRUE(Inserer(i, int32_t(i)));
    StockageAllerAuRecord(t, 3);
    StockageSauverPosition(t);
    TTableStockage* copie = nullptr;
    StockageDupliquerTable(t, copie);
    TTableStockage* const poigne = t;
    StockageAllerAuRecord(t, 2);
    StockageSupprimerRecord(t);
    for (uint32_t i = 6; i <= 2000; ++i) ASSERT_TRUE(Inserer(i, int32_t(i)));
    const uint64_t naissance = StockageNaissanceTable(t);
    ASSERT_TRUE(StockageRemplacerTable(t, copie));
    EXPECT_EQ(t, poigne);
    EXPECT_NE(StockageNaissanceTable(t), naissance);
    EXPECT_EQ(StockageNombreRecords(t), 5u);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 3u);
    EXPECT_EQ(EnregistrementCourant<Rec>(t).Ident, 3u);
    StockageAllerAuRecord(t, 1);
    EXPECT_TRUE(StockageRestaurerPosition(t));
    EXPECT_EQ(StockageNumeroRecordCourant(t), 3u);
    EnregistrementCourant<Rec>(t).Ident = 2;
    EXPECT_EQ(StockageChercherCle(t, 1), 2u);
    EXPECT_EQ(StockageStatut, 1);
    EXPECT_TRUE(Inserer(9, 9));
    EXPECT_EQ(StockageNombreRecords(t), 6u);
    // a table of another record size is not a copy of it
    TTableStockage* autre = nullptr;
    ASSERT_TRUE(StockageCreerTable(autre, 0, 40, 1));
    EXPECT_FALSE(StockageRemplacerTable(t, autre));
    EXPECT_EQ(StockageNombreRecords(t), 6u);
    StockageLibererTable(autre);
}

namespace {
// The test record with its name unique too (letter case aside): two unique indexes, a record
// refused on one leaving its key free on the other.
bool CreerTableDeuxUniques(TTableStockage*& t) {
    if (!StockageCreerTable(t, 0, sizeof(Rec), 3)) return false;
    Rec& b = EnregistrementCourant<Rec>(t);
    return StockageDefinirIndex(t, 1, 1, true) && StockageDefinirPartieCle(t, 1, 1, &b.Ident, 4, ComparerCardinal) &&
           StockageDefinirIndex(t, 2, 1, false) && StockageDefinirPartieCle(t, 2, 1, &b.Valeur, 4, ComparerEntier) &&
           StockageDefinirIndex(t, 3, 1, true) && StockageDefinirPartieCle(t, 3, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// What a table holds: counts, each index's order, each record's bytes.
struct ContenuTable {
    uint32_t Nombre = 0, Capacite = 0;
    std::vector<V> Ordres;
    std::vector<std::vector<uint8_t>> Records;
    bool operator==(const ContenuTable&) const = default;
};
ContenuTable ContenuDe(TTableStockage* t) {
    ContenuTable c{StockageNombreRecords(t), StockageCapacite(t), {}, {}};
    for (uint32_t i = 0; i < StockageNombreIndex(t); ++i) {
        c.Ordres.emplace_back();
        for (uint32_t p = 1; p <= c.Nombre; ++p) c.Ordres.back().push_back(StockageRecordALaPosition(t, p, i));
    }
    for (uint32_t n : c.Ordres[0]) {
        std::vector<uint8_t> r(sizeof(Rec));
        StockageLireRecord(t, n, r.data(), sizeof(Rec));
        c.Records.push_back(r);
    }
    return c;
}
} // namespace

// A file read whole into a table, its indexes built once at the end, leaves the table as record-by-
// record adds do, and refuses the same records: the first of two equal keys stays, a record refused
// on one index does not hold its key on the other, letter case makes no other name.
TEST(StockageChargement, CommeLesAjoutsUnParUn) {
    std::vector<Rec> desordre;
    for (uint32_t i = 0; i < 3000; ++i)
        desordre.push_back(FaireRec((i * 7919u) % 3000 + 1, int32_t(i % 37), "N" + std::to_string((i * 104729u) % 3000)));
    std::vector<Rec> repetes;
    for (uint32_t i = 0; i < 400; ++i) repetes.push_back(FaireRec(i + 1, int32_t(i), "n" + std::to_string(i % 90)));
    const struct {
        const char* Nom;
        std::vector<Rec> Lus;
        V Refuses;  // ranks, from 0
    } cas[] = {
        {"sans doublon, en d\xE9sordre", desordre, {}},
        {"ident repris", {FaireRec(5, 1, "a"), FaireRec(6, 2, "b"), FaireRec(5, 3, "c")}, {2}},
        {"nom \xE0 la casse pr\xE8s", {FaireRec(1, 1, "Abc"), FaireRec(2, 2, "x"), FaireRec(3, 3, "aBC")}, {2}},
        {"refus\xE9 sur l'un, libre sur l'autre", {FaireRec(1, 1, "A"), FaireRec(1, 2, "B"), FaireRec(2, 3, "B")}, {1}},
        {"doublons nombreux", repetes, [] {
             V r;
             for (uint32_t i = 90; i < 400; ++i) r.push_back(i);
             return r;
         }()},
        {"vide", {}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TTableStockage *un = nullptr, *bloc = nullptr;
        ASSERT_TRUE(CreerTableDeuxUniques(un));
        ASSERT_TRUE(CreerTableDeuxUniques(bloc));
        V refusUnParUn;
        ASSERT_TRUE(StockageCommencerChargement(bloc));
        for (uint32_t r = 0; r < c.Lus.size(); ++r) {
            EnregistrementCourant<Rec>(un) = c.Lus[r];
            if (!StockageAjouterRecord(un)) {
                EXPECT_EQ(StockageStatut, -2);
                refusUnParUn.push_back(r);
            }
            EnregistrementCourant<Rec>(bloc) = c.Lus[r];
            EXPECT_TRUE(StockageAjouterRecord(bloc));
        }
        EXPECT_EQ(refusUnParUn, c.Refuses);
        EXPECT_EQ(StockageFinirChargement(bloc), c.Refuses);
        EXPECT_TRUE(ContenuDe(bloc) == ContenuDe(un));
        // the load over, adds are checked one by one again
        if (!c.Lus.empty()) {
            EnregistrementCourant<Rec>(bloc) = c.Lus[0];
            EXPECT_FALSE(StockageAjouterRecord(bloc));
            EXPECT_EQ(StockageStatut, -2);
        }
        StockageLibererTable(un);
        StockageLibererTable(bloc);
    }
}

// A unique index read in the middle of a load ends it there: what came before is checked then,
// what follows is checked add by add; a table that holds records already is not loaded in one go.
TEST(StockageChargement, LectureEnCoursDeChargement) {
    TTableStockage* t = nullptr;
    ASSERT_TRUE(CreerTableDeuxUniques(t));
    ASSERT_TRUE(StockageCommencerChargement(t));
    EXPECT_FALSE(StockageCommencerChargement(t));
    Rec& b = EnregistrementCourant<Rec>(t);
    for (const Rec& r : {FaireRec(1, 1, "a"), FaireRec(2, 2, "A"), FaireRec(3, 3, "c")}) {
        b = r;
        EXPECT_TRUE(StockageAjouterRecord(t));
    }
    EXPECT_TRUE(StockageChargementEnCours(t));
    b = FaireRec(0, 0, "c");
    StockageChercherCle(t, 3);
    EXPECT_FALSE(StockageChargementEnCours(t));
    EXPECT_EQ(StockageStatut, 1);
    EXPECT_EQ(b.Ident, 3u);
    EXPECT_EQ(StockageNumeroRecordCourant(t), 2u);  // the second add, refused, gave its number away
    b = FaireRec(4, 4, "C");
    EXPECT_FALSE(StockageAjouterRecord(t));
    EXPECT_EQ(StockageStatut, -2);
    EXPECT_EQ(StockageFinirChargement(t), V{1});
    EXPECT_EQ(StockageNombreRecords(t), 2u);
    EXPECT_FALSE(StockageCommencerChargement(t));
    StockageLibererTable(t);
}
