#include <gtest/gtest.h>

#include "foundation/Version.h"

using namespace tvl;

TEST(Version, Comparaisons) {
    const TypeVersion v{"", 9, 0, 1, 6};
    const uint32_t v9020[4] = {9, 0, 2, 0};
    const uint32_t v9016[4] = {9, 0, 1, 6};
    EXPECT_TRUE(VersionInferieure(v, v9020, 2));
    EXPECT_FALSE(VersionInferieure(v, v9020, 1));
    EXPECT_FALSE(VersionInferieure(v, v9016, 3));
    EXPECT_TRUE(VersionInferieureOuEgale(v, v9016, 3));
    EXPECT_FALSE(VersionInferieureOuEgale(v, v9016, -1));
    EXPECT_FALSE(VersionInferieure(v, v9020, -1));
    EXPECT_TRUE(VersionInferieure(v, v9020, 7)); // au-delà de la quatrième partie : les quatre
    const uint32_t v9015[4] = {9, 0, 1, 5};
    EXPECT_FALSE(VersionInferieureOuEgale(v, v9015, 3));
    EXPECT_TRUE(VersionInferieureOuEgale(v, v9015, 2));
    // Les parties se comparent en nombres non signés.
    const TypeVersion grande{"", 4294967295u, 0, 0, 0};
    const uint32_t un[4] = {1, 0, 0, 0};
    EXPECT_FALSE(VersionInferieure(grande, un, 0));

    EXPECT_FALSE(VersionInferieureA(v, 9, 0, 0, 0, 2));
    EXPECT_TRUE(VersionInferieureA(TypeVersion{"", 8, 5, 0, 0}, 9, 0, 0, 0, 2));
    EXPECT_FALSE(VersionInferieureA(TypeVersion{"", 8, 5, 0, 0}, 9, 0, 0, 0, 0));
    EXPECT_TRUE(VersionInferieureA(v, 9, 0, 1, 7, 4));
}

TEST(Version, Texte) {
    const TypeVersion v{"Tavelin", 9, 0, 1, 6};
    EXPECT_EQ(VersionVersTexte(v, true, 4, "Version"), "Tavelin Version 9.0.1.6");
    EXPECT_EQ(VersionVersTexte(v, false, 2, "Version"), "9.0");
    EXPECT_EQ(VersionVersTexte(TypeVersion{"", 9, 0, 1, 6}, true, 0, "Version"), "");
    EXPECT_EQ(VersionVersTexte(TypeVersion{"", 4294967295u, 0, 0, 0}, true, 9, "Version"), "4294967295.0.0.0");
}
