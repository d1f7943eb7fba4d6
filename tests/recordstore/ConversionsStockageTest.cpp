#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "foundation/Codage.h"
#include "recordstore/ConversionsStockage.h"

using namespace tvl;
using namespace tvl::test;

namespace {

template <std::size_t N>
struct Champ {
    unsigned char o[N] = {};
    explicit Champ(const std::string& code) {
        o[0] = uint8_t(code.size());
        std::memcpy(o + 1, code.data(), std::min(code.size(), N - 1));
    }
};

} // namespace

TEST(ComparateursCodes, ValeursDecodees) {
    using Court = Champ<17>;
    using Long = Champ<37>;
    const Court a1(TMotDePasse::Coder("Dupont", "")), a2(TMotDePasse::Coder("Dupont", "")),
        b(TMotDePasse::Coder("dupont", "")), vide(""), c(TMotDePasse::Coder("Martin", ""));
    EXPECT_NE(std::memcmp(a1.o, a2.o, 17), 0);  // two codings of one value differ...
    EXPECT_EQ(ComparerCodesCourts(a1.o, a2.o, 17), 0);  // ...and stand for the same key
    EXPECT_NE(ComparerCodesCourts(a1.o, b.o, 17), 0);   // letter case counts
    EXPECT_EQ(ComparerCodesCourts(vide.o, a1.o, 17), -1);
    EXPECT_EQ(ComparerCodesCourts(a1.o, vide.o, 17), 1);
    EXPECT_EQ(ComparerCodesCourts(vide.o, vide.o, 17), 0);
    EXPECT_EQ(ComparerCodesCourts(a1.o, c.o, 17), -1);
    const Long l1(TLogin::Coder("jean.dupont", "")), l2(TLogin::Coder("jean.dupont", "")),
        l3(TLogin::Coder("jean.durand", ""));
    EXPECT_EQ(ComparerCodesLongs(l1.o, l2.o, 37), 0);
    EXPECT_EQ(ComparerCodesLongs(l1.o, l3.o, 37), -1);
}

class ConversionsTest : public TableTest {};

TEST_F(ConversionsTest, NumerosEtIdents) {
    for (uint32_t i = 1; i <= 40; ++i) ASSERT_TRUE(Inserer(1000 + i, 0));
    StockageAllerAuRecord(t, 40);
    StockageSupprimerRecord(t);
    StockageAllerAuRecord(t, 5);
    struct Cas { uint32_t entree, sortie; bool ok; };
    for (Cas c : {Cas{12, 1012, true}, Cas{0, 0, true}, Cas{40, 0, false}}) {
        uint32_t v = c.entree;
        EXPECT_EQ(ConvertirPointeurEnIdent(v, t), c.ok) << c.entree;
        EXPECT_EQ(v, c.sortie);
        EXPECT_EQ(StockageNumeroRecordCourant(t), 5u);  // moved back
    }
    for (Cas c : {Cas{1012, 12, true}, Cas{0, 0, true}, Cas{1040, 0, false}, Cas{7, 0, false}}) {
        uint32_t v = c.entree;
        EXPECT_EQ(ConvertirIdentEnPointeur(v, t), c.ok) << c.entree;
        EXPECT_EQ(v, c.sortie);
        EXPECT_EQ(StockageNumeroRecordCourant(t), 5u);
        EXPECT_EQ(Tampon().Ident, 1005u);
    }
}

TEST_F(ConversionsTest, Listes) {
    for (uint32_t i = 1; i <= 40; ++i) ASSERT_TRUE(Inserer(1000 + i, 0));
    StockageAllerAuRecord(t, 40);
    StockageSupprimerRecord(t);
    StockageAllerAuRecord(t, 5);
    auto valeurs = [](const TTableauIndices& l) {
        return std::vector<uint32_t>(l.Elements(), l.Elements() + l.NombreElements());
    };
    using Conv = std::unique_ptr<TTableauIndices> (*)(const TTableauIndices*, TTableStockage*);
    struct Cas { Conv f; std::vector<uint32_t> entree, sortie; };
    const Cas cas[] = {
        {ConvertirNumerosEnIdents, {12, 0, 40}, {1012, 0}},
        {ConvertirNumerosEnIdents, {30, 3, 3}, {1030, 1003, 1003}},  // order and duplicates kept
        {ConvertirIdentsEnNumeros, {1012, 7, 0, 1002}, {12, 0, 2}},
    };
    for (const Cas& c : cas) {
        TTableauIndices entree;
        for (uint32_t x : c.entree) entree.AjouterEnFin(x);
        auto r = c.f(&entree, t);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(valeurs(*r), c.sortie);
        EXPECT_EQ(r->TaillePage(), 16);
        EXPECT_EQ(StockageNumeroRecordCourant(t), 5u);
        EXPECT_EQ(Tampon().Ident, 1005u);
    }
    TTableauIndices un;
    un.AjouterEnFin(12);
    for (Conv f : {Conv(ConvertirNumerosEnIdents), Conv(ConvertirIdentsEnNumeros)}) {
        auto sansListe = f(nullptr, t), sansTable = f(&un, nullptr);
        ASSERT_NE(sansListe, nullptr);
        ASSERT_NE(sansTable, nullptr);
        EXPECT_EQ(sansListe->NombreElements(), 0);
        EXPECT_EQ(sansTable->NombreElements(), 0);
    }
}

TEST(AppelsTableauIndices, EnsembleTrieSansDoublons) {
    LongSet e;
    LongSetInitialiser(e);
    for (uint32_t v : {9u, 2u, 5u}) LongSetAjouterEnFin(v, e);
    LongSetAjouterEnFin(2, e);
    std::vector<uint32_t> vu;
    uint32_t donneeVue = 0;
    AppelerAvecTableauIndices(
        [&](TTableauIndices& l) { vu.assign(l.Elements(), l.Elements() + l.NombreElements()); }, e);
    EXPECT_EQ(vu, (std::vector<uint32_t>{2, 5, 9}));
    vu.clear();
    AppelerAvecTableauIndicesEtDonnee(
        [&](TTableauIndices& l, uint32_t d) {
            vu.assign(l.Elements(), l.Elements() + l.NombreElements());
            donneeVue = d;
        },
        e, 77);
    EXPECT_EQ(vu, (std::vector<uint32_t>{2, 5, 9}));
    EXPECT_EQ(donneeVue, 77u);
    LongSetLiberer(e);
    LongSet vide{0, 0, nullptr};
    int32_t n = -1;
    AppelerAvecTableauIndices([&](TTableauIndices& l) { n = l.NombreElements(); }, vide);
    EXPECT_EQ(n, 0);
}
