#include <gtest/gtest.h>

#include <cfenv>

#include "foundation/Domaine.h"
#include "foundation/Mathematique.h"

using tvl::TMethodesMathematique;

TEST(Mathematique, ArrondirSelonLeMode) {
    struct Cas {
        uint8_t mode;
        double x;
        int32_t attendu;
    } const cas[] = {
        {1, 0.4999, 0}, {1, 1.5, 2},   {1, 2.5, 3},   {1, -2.5, -2},  {2, 2.0000000000000004, 2},
        {2, 2.1, 3},    {2, -2.1, -2}, {3, 2.5, 2},   {3, 3.5, 4},    {0, 2.9999999999999996, 3},
        {0, 2.999, 2},  {0, -0.5, -1}, {0, 3e9, 2147483647}, {0, -3e9, -2147483647},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TMethodesMathematique::Arrondir(c.mode, c.x), c.attendu) << int(c.mode) << " " << c.x;
}

TEST(Mathematique, ModeArrondiDuMotDeControle) {
    const uint16_t avant = TMethodesMathematique::LireControleFPU();
    EXPECT_EQ(avant & 0x0C00, 0);
    TMethodesMathematique::EcrireControleFPU(static_cast<uint16_t>(avant | 0x0C00));  // vers zéro
    EXPECT_EQ(TMethodesMathematique::Arrondir(3, 2.7), 2);
    EXPECT_EQ(TMethodesMathematique::Arrondir(3, -2.7), -2);
    TMethodesMathematique::EcrireControleFPU(avant);
    EXPECT_EQ(TMethodesMathematique::Arrondir(3, 2.7), 3);
}

TEST(Mathematique, CompterBitsDUnDomaine) {
    tvl::TypeDomaineHebdomadaire d{};
    d.Ajouter(1);
    d.Ajouter(2);
    d.Ajouter(52);
    EXPECT_EQ(TMethodesMathematique::CompterBits(d.Octets, sizeof d.Octets), 3);
    EXPECT_EQ(TMethodesMathematique::CompterBitsOctet(0xFF), 8);
}
