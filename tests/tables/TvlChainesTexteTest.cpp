/*
 * Checks how a text is cut into a chain of linked records, then read back, rewritten or deleted. A
 * chain is known by the record number of its first piece, while a piece points to the next one by
 * ident. CompterPiecesChaine and DernierIdentChaine take no argument and start from the table's
 * current record, so the tests position it first. The last two tests feed the walks a chain that
 * loops and one whose link leads nowhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/TvlChainesTexte.h"

using namespace tvl;

namespace {

class ChainesTexte : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        ChainesTexteDefinirTable();
    }
    void TearDown() override { essai::RendreBase(); }
    static std::string Texte(size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s += char('A' + i % 26);
        return s;
    }
    static uint32_t Pieces(uint32_t premier) {
        StockageAllerAuRecord(UniteChainesTexte().Table(), premier);
        return CompterPiecesChaine();
    }
};

TEST_F(ChainesTexte, DecoupageEnPieces) {
    struct Cas {
        size_t Longueur;
        uint32_t Pieces;
    } cas[] = {{254, 1}, {255, 2}, {600, 3}, {0, 1}};
    // A piece holds 255 characters and a chain ends on a piece that is not full, so the count is n
    // / 255 + 1: 255 gives 2, the second piece empty, and 600 gives 3, cut as 255 + 255 + 90.
    for (const Cas& c : cas) {
        const uint32_t premier = CreerTexteChaine(Texte(c.Longueur));
        EXPECT_EQ(Pieces(premier), c.Pieces) << c.Longueur;
        std::string relu;
        RecupererTexteChaine(premier, relu);
        EXPECT_EQ(relu, Texte(c.Longueur));
    }
}

TEST_F(ChainesTexte, RemplacementsEtSuppression) {
    uint32_t premier = EnregistrerTexteChaine(0, Texte(600));
    ASSERT_NE(premier, 0u);
    // Shorter: the pieces stay, the last ones empty.
    EXPECT_EQ(EnregistrerTexteChaine(premier, Texte(100)), premier);
    EXPECT_EQ(Pieces(premier), 3u);
    EXPECT_EQ(ChainesTexteCompter(), 3u);
    std::string relu;
    RecupererTexteChaine(premier, relu);
    EXPECT_EQ(relu, Texte(100));
    // Longer: the remainder appended as a new chain.
    const std::string long_ = std::string(700, 'x') + "fin";
    EnregistrerTexteChaine(premier, long_);
    RecupererTexteChaine(premier, relu);
    EXPECT_EQ(relu, long_);
    // The same text again: nothing journalled.
    {
        essai::Journal journal;
        EnregistrerTexteChaine(premier, long_);
        EXPECT_EQ(journal.Texte(), "");
    }
    // Saving an empty text over a chain deletes it and returns 0, whereas CreerTexteChaine with an
    // empty text makes one empty piece.
    EXPECT_EQ(EnregistrerTexteChaine(premier, ""), 0u);
    EXPECT_EQ(ChainesTexteCompter(), 0u);
}

// A damaged file can make a chain loop on itself: every walk stops after as many steps as the
// table has records.
TEST_F(ChainesTexte, ChaineCycliqueBornee) {
    std::vector<uint8_t> octets;
    for (uint32_t ident : {1u, 2u, 3u}) {
        // A record is 264 bytes: ident at 0, text length at 4, up to 255 characters from 5, ident
        // of the next piece at 260.
        std::vector<uint8_t> d(264, 0);
        EcrireU32(ident, d.data());
        d[4] = 1;
        d[5] = static_cast<uint8_t>('0' + ident);
        EcrireU32(ident == 3 ? 1 : ident + 1, d.data() + 260); // 1 -> 2 -> 3 -> 1
        octets.insert(octets.end(), d.begin(), d.end());
    }
    FluxBaseMemoire flux(octets);
    ChainesTexteCharger(flux, 3);
    ASSERT_TRUE(ChainesTexteTrouverParIdent(1));
    const uint32_t premier = StockageNumeroRecordCourant(UniteChainesTexte().Table());
    std::string relu;
    RecupererTexteChaine(premier, relu);
    EXPECT_EQ(relu, "123");
    EXPECT_EQ(Pieces(premier), 3u);
    StockageAllerAuRecord(UniteChainesTexte().Table(), premier);
    const uint32_t dernier = DernierIdentChaine();
    EXPECT_TRUE(dernier >= 1 && dernier <= 3);
    RemplacerTexteChaine(premier, Texte(900));
    EXPECT_TRUE(SupprimerTexteChaine(premier));
    EXPECT_EQ(ChainesTexteCompter(), 0u);
}

TEST_F(ChainesTexte, ChaineCasseeLueJusquALaCassure) {
    const uint32_t premier = CreerTexteChaine(Texte(600));
    ASSERT_TRUE(StockageAllerAuRecord(UniteChainesTexte().Table(), premier));
    // No record has ident 999, so the walks end after the first piece, which holds 255 characters.
    ASSERT_TRUE(ModifierSuivantChaineTexte(999));
    std::string relu;
    RecupererTexteChaine(premier, relu);
    EXPECT_EQ(relu, Texte(255));
    EXPECT_EQ(Pieces(premier), 1u);
}

} // namespace
