#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "foundation/ArrayOfBit.h"

using tvl::TArrayOfBit;

namespace {
void Poser(TArrayOfBit& b, std::initializer_list<int32_t> poses) {
    for (int32_t i : poses) b.PoserBit(i, true);
}
std::vector<int32_t> Poses(const TArrayOfBit& b) {
    std::vector<int32_t> r;
    for (int32_t i = 0; i < b.GetNombreMots() * 32; ++i)
        if (b.Bit(i)) r.push_back(i);
    return r;
}
void Remplir(TArrayOfBit& b) {
    for (int32_t i = 0; i < b.GetTaille(); ++i) b.PoserBit(i, true);
}
} // namespace

TEST(ArrayOfBit, Vide) {
    const TArrayOfBit b(0);
    EXPECT_EQ(b.GetNombreMots(), 0);
    EXPECT_EQ(b.PremierBitLibre(), 0);
    EXPECT_EQ(b.DernierBitPositionne(), -1);
    EXPECT_EQ(b.CompterBits(TArrayOfBit::kBorne, TArrayOfBit::kBorne), 0);
    EXPECT_EQ(b.NiemeBitPositionne(1), 0);
    EXPECT_EQ(b.NiemeBitLibreApres(1, -1), -1);
    TArrayOfBit c(-5);
    EXPECT_EQ(c.GetTaille(), 0);
    c.SupprimerBit(0);
    c.InsererBit(0);
}

TEST(ArrayOfBit, QuaranteBitsPoses) {
    TArrayOfBit b(40);
    Remplir(b);
    EXPECT_EQ(b.PremierBitLibre(), 40);
    EXPECT_EQ(b.CompterBits(0, 5), 6);
    EXPECT_EQ(b.CompterBits(TArrayOfBit::kBorne, TArrayOfBit::kBorne), 40);
    EXPECT_EQ(b.CompterBits(31, 32), 2);
    EXPECT_EQ(b.CompterBits(35, 3), 0);
    EXPECT_EQ(b.CompterBits(-10, 1000), 40);
    EXPECT_EQ(b.NiemeBitPositionne(33), 32);
    EXPECT_EQ(b.NiemeBitPositionne(40), 39);
    EXPECT_EQ(b.NiemeBitPositionne(41), 40);
    EXPECT_EQ(b.NiemeBitPositionne(0), -1);
    EXPECT_EQ(b.DernierBitPositionne(), 39);
    EXPECT_EQ(b.NiemeBitLibreApres(1, 0), -1);
}

TEST(ArrayOfBit, RecherchesDeBits) {
    TArrayOfBit b(70);
    Poser(b, {0, 1, 2, 5, 33, 64});
    EXPECT_EQ(b.PremierBitLibre(), 3);
    EXPECT_EQ(b.NiemeBitPositionne(4), 5);
    EXPECT_EQ(b.NiemeBitPositionne(5), 33);
    EXPECT_EQ(b.NiemeBitPositionne(6), 64);
    EXPECT_EQ(b.NiemeBitPositionne(7), 70);
    EXPECT_EQ(b.NiemeBitLibreApres(1, 2), 3);
    EXPECT_EQ(b.NiemeBitLibreApres(3, 2), 6);
    EXPECT_EQ(b.NiemeBitLibreApres(1, 32), 34);
    EXPECT_EQ(b.NiemeBitLibreApres(1, 63), 65);
    EXPECT_EQ(b.NiemeBitLibreApres(5, 64), 69);
    EXPECT_EQ(b.NiemeBitLibreApres(6, 64), -1);
    EXPECT_EQ(b.NiemeBitLibreApres(1, 69), -1);
    EXPECT_EQ(b.NiemeBitLibreApres(0, 3), -1);
    EXPECT_EQ(b.NiemeBitLibreApres(1, -2), -1);
    EXPECT_EQ(b.NiemeBitLibreApres(1, -1), 3);
    EXPECT_EQ(b.CompterBits(2, 64), 4);
}

TEST(ArrayOfBit, DecalagesDeBits) {
    struct Cas {
        int32_t taille;
        std::vector<int32_t> avant;
        bool inserer;
        int32_t position;
        std::vector<int32_t> apres;
    } const cas[] = {
        {64, {0, 35}, false, 10, {0, 34}},
        {64, {0, 34}, true, 0, {1, 35}},
        {96, {31, 32, 64, 95}, false, 31, {31, 63, 94}},
        {96, {31, 32, 64, 95}, true, 31, {32, 33, 65}},
        {96, {0, 31, 63}, true, 5, {0, 32, 64}},
        {96, {0, 32, 63}, false, 0, {31, 62}},
        {64, {3, 40}, false, 64, {3, 40}},  // hors du vecteur : rien ne change
        {64, {3, 40}, true, -1, {3, 40}},
        {32, {31}, true, 31, {}},           // le dernier bit du dernier mot est perdu
    };
    for (const auto& c : cas) {
        TArrayOfBit b(c.taille);
        for (int32_t i : c.avant) b.PoserBit(i, true);
        if (c.inserer)
            b.InsererBit(c.position);
        else
            b.SupprimerBit(c.position);
        EXPECT_EQ(Poses(b), c.apres) << (c.inserer ? "insérer " : "supprimer ") << c.position;
        EXPECT_EQ(b.GetTaille(), c.taille);
    }
}

TEST(ArrayOfBit, ChangementDeTaille) {
    TArrayOfBit b(32);
    Remplir(b);
    b.SetTaille(20);
    EXPECT_EQ(b.GetNombreMots(), 1);
    EXPECT_EQ(b.PremierBitLibre(), 20);
    b.SetTaille(32);
    EXPECT_EQ(b.CompterBits(20, 31), 12);
    b.SetTaille(33);
    EXPECT_EQ(b.GetNombreMots(), 2);
    EXPECT_FALSE(b.Bit(32));
    b.SetTaille(0);
    EXPECT_EQ(b.GetNombreMots(), 0);
    b.SetTaille(64);
    EXPECT_EQ(b.DernierBitPositionne(), -1);
}

TEST(ArrayOfBit, BitSurVecteurDeMots) {
    const uint32_t mots[2] = {0x1, 0x80000000u};
    EXPECT_TRUE(tvl::TMethodesBitSet::BitPositionne(0, mots));
    EXPECT_TRUE(tvl::TMethodesBitSet::BitPositionne(63, mots));
    EXPECT_FALSE(tvl::TMethodesBitSet::BitPositionne(62, mots));
    EXPECT_FALSE(tvl::TMethodesBitSet::BitPositionne(64, mots));
    EXPECT_FALSE(tvl::TMethodesBitSet::BitPositionne(65535, mots));
}
