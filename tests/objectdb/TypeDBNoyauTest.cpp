/*
 * Checks which article references count as null and how enum values and byte sets are written as
 * text.
 */
#include <gtest/gtest.h>

#include "objectdb/TypeDBNoyau.h"

namespace tvl {
namespace {

TEST(TypeDBNoyau, ReferenceNulle) {
    // No table lives at this address, so the null check must compare the pointer without reading
    // through it.
    auto* table = reinterpret_cast<TCustomTable*>(0x1000);
    EXPECT_TRUE(EstReferenceNulle(ReferenceArticleNulle));
    EXPECT_TRUE(EstReferenceNulle(TypeReferenceArticle(5, nullptr)));
    EXPECT_TRUE(EstReferenceNulle(TypeReferenceArticle(kIndiceArticleNul, table)));
    // Index 0 is a valid article, not a null one.
    EXPECT_FALSE(EstReferenceNulle(TypeReferenceArticle(0, table)));
}

TEST(TypeDBNoyau, Textes) {
    EXPECT_EQ(EtatInstanceEnTexte(EI_EnChargement), "EI_EnChargement");
    EXPECT_EQ(RegleUniciteEnTexte(ruiCleUniqueSiNonNulle), "ruiCleUniqueSiNonNulle");
    EXPECT_EQ(RegleSuppressionEnTexte(RSR_ValeurParDefaut), "RSR_ValeurParDefaut");
    EXPECT_EQ(RegleSuppressionEnTexte(3), "Inconnu");
    EXPECT_EQ(EtatInstanceEnTexte(-1), "Inconnu");
    TypeEnsembleOctets e;
    EXPECT_EQ(EnsembleEnTexte(e), "[]");
    e.set(7);
    EXPECT_EQ(EnsembleEnTexte(e), "[7]");
    e.reset();
    // Two neighbours already make a range, 254..255, while 5 stays alone.
    for (int i : {0, 1, 2, 5, 254, 255}) e.set(i);
    EXPECT_EQ(EnsembleEnTexte(e), "[0..2,5,254..255]");
}

} // namespace
} // namespace tvl
