// Sort tables: keys cut to 40 characters, dates as text, the French ascending order and the
// descending order as its exact reverse, rows found back by their record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/TablesDeTri.h"
#include "foundation/DateHeure.h"

using namespace tvl;

namespace {

struct Table {
    TTableStockage* t = nullptr;
    Table() { CreerTableDeTri(t); }
    ~Table() { LibererTableDeTri(t); }
    void Ajouter(const std::string& c1, const std::string& c2, uint32_t enregistrement) {
        LigneTableDeTri& l = LigneTri(t);
        CopierCleDeTri(c1, l.Cle1);
        CopierCleDeTri(c2, l.Cle2);
        CopierCleDeTri("", l.Cle3);
        l.Enregistrement = enregistrement;
        ASSERT_TRUE(StockageAjouterRecord(t));
    }
    std::vector<uint32_t> Ordre(uint32_t index) {
        std::vector<uint32_t> v;
        for (bool ok = StockageAllerAuPremier(t, index); ok; ok = StockageAllerAuSuivant(t, index))
            v.push_back(LigneTri(t).Enregistrement);
        return v;
    }
};

TEST(TablesDeTri, OrdreFrancaisEtSonExactInverse) {
    Table t;
    // 1252 texts: accented initials sort among their base letter, case ignored.
    const std::vector<std::string> noms = {"Zo\xE9", "\xE9tienne", "Eric", "alain", "\xC9mile", "Yves", "\xE9" "ric"};
    for (uint32_t i = 0; i < noms.size(); ++i) t.Ajouter(noms[i], "", i + 1);
    const std::vector<uint32_t> croissant = t.Ordre(kIndexTriCroissant);
    EXPECT_EQ(croissant, (std::vector<uint32_t>{4, 5, 3, 7, 2, 6, 1}));
    std::vector<uint32_t> inverse(croissant.rbegin(), croissant.rend());
    EXPECT_EQ(t.Ordre(kIndexTriDecroissant), inverse);
}

TEST(TablesDeTri, SecondeCleEtClesEgalesAuDelaDeQuaranteCaracteres) {
    Table t;
    const std::string base(40, 'x');
    t.Ajouter(base + "b", "2", 1);
    t.Ajouter(base + "a", "1", 2);
    t.Ajouter(base, "3", 3);
    ASSERT_TRUE(StockageAllerAuRecord(t.t, 1));
    EXPECT_EQ(LigneTri(t.t).Cle1.Longueur, 40);
    // Equal first keys once cut: the second key decides, and all three rows are kept.
    EXPECT_EQ(t.Ordre(kIndexTriCroissant), (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_EQ(t.Ordre(kIndexTriDecroissant), (std::vector<uint32_t>{3, 1, 2}));
    // A record's row found by its handle.
    LigneTri(t.t).Enregistrement = 1;
    StockageChercherCle(t.t, kIndexTriEnregistrement);
    ASSERT_EQ(StockageStatut, 1);
    EXPECT_EQ(LigneTri(t.t).Cle2.Texte(), "2");
}

TEST(TablesDeTri, DatesEnAnneeMoisJour) {
    Table t;
    LigneTableDeTri& l = LigneTri(t.t);
    CopierDateDansCleDeTri(l.Cle1, EncoderDate(2025, 1, 20));
    EXPECT_EQ(l.Cle1.Texte(), "20250120");
    l.Enregistrement = 1;
    ASSERT_TRUE(StockageAjouterRecord(t.t));
    CopierDateDansCleDeTri(l.Cle1, EncoderDate(2024, 3, 5));
    EXPECT_EQ(l.Cle1.Texte(), "20240305");
    l.Enregistrement = 2;
    ASSERT_TRUE(StockageAjouterRecord(t.t));
    EXPECT_EQ(t.Ordre(kIndexTriCroissant), (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(t.Ordre(kIndexTriDecroissant), (std::vector<uint32_t>{1, 2}));
}

TEST(TablesDeTri, RecreerVideLaTable) {
    Table t;
    t.Ajouter("a", "", 1);
    CreerTableDeTri(t.t);
    ASSERT_NE(t.t, nullptr);
    EXPECT_EQ(StockageNombreRecords(t.t), 0u);
    LibererTableDeTri(t.t);
    EXPECT_EQ(t.t, nullptr);
    LibererTableDeTri(t.t); // a second free is harmless
}

} // namespace
