/*
 * Pins down the counting of blocks, the order of removal in both modes and the copying of one
 * container into another, with small sequences whose results can be followed by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "recordstore/Piles.h"

using namespace tvl;

TEST(Piles, BlocsDeDix) {
    TPile p;
    // Ten values fill a block, so the eleventh opens a second one.
    for (uint32_t i = 1; i <= 11; ++i) p.Empiler(i);
    EXPECT_EQ(p.NombreBlocs(), 2u);
    EXPECT_EQ(p.Depiler(), 11u);
    EXPECT_EQ(p.NombreBlocs(), 1u);  // back to ten values: one block released at once
    p.Empiler(11);
    EXPECT_EQ(p.NombreBlocs(), 2u);
    p.Vider();
    EXPECT_FALSE(p.ContientElements());
    EXPECT_EQ(p.NombreBlocs(), 0u);
    // An empty container also answers 0, so only ContientElements tells it from a stored 0, as the
    // next lines show.
    EXPECT_EQ(p.Depiler(), 0u);
    p.Vider();
    p.Empiler(0);
    EXPECT_TRUE(p.ContientElements());
    EXPECT_EQ(p.Depiler(), 0u);
}

TEST(Piles, PileEtFile) {
    TStockage file(false);
    TPile pile;
    EXPECT_TRUE(pile.EstPile());
    for (uint32_t i : {1u, 2u, 3u}) {
        file.Empiler(i);
        pile.Empiler(i);
    }
    std::vector<uint32_t> f, p;
    while (file.ContientElements()) f.push_back(file.Depiler());
    while (pile.ContientElements()) p.push_back(pile.Depiler());
    EXPECT_EQ(f, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(p, (std::vector<uint32_t>{3, 2, 1}));
}

TEST(Piles, AjouterTout) {
    TPile source, copie;
    for (uint32_t i = 1; i <= 12; ++i) source.Empiler(i);
    copie.AjouterTout(&source);
    copie.AjouterTout(nullptr);
    EXPECT_EQ(copie.Nombre(), 12u);
    for (uint32_t i = 12; i >= 1; --i) EXPECT_EQ(copie.Depiler(), i);
}
