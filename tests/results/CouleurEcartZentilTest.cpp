// The colour of a value against its reference on the Zentil page, and the gap as its bottom bar
// writes it.
#include <gtest/gtest.h>

#include "foundation/Times.h"
#include "results/core/EcnAffResultatZentil.h"

namespace tvl {
namespace {

constexpr TNote Note(int unites, int centiemes) { return TNote((unites << 8) | centiemes); }
// Red sits in the low byte, as in a VCL TColor.
constexpr uint32_t kNoir = 0, kVert = 0x008000, kRouge = 0x0000FF;

TEST(CouleurEcartZentil, QuartsDePointEntiersContreLesDeuxEcarts) {
    struct Cas {
        const char* Nom;
        TNote Valeur, Reference;
        // Both thresholds count quarter points, 4 being 1.00: Haut applies when the value is above
        // the reference, Bas when it is below. A gap of 0.99 holds three whole quarters, so it
        // misses a Haut of 4.
        int32_t Haut, Bas;
        uint32_t Couleur;
    };
    // Codes from 0xFFFC up must be ruled out before any subtraction: unpacked as a mark, 0xFFFE
    // would be 255 units, far above 12.00.
    const Cas cas[] = {
        {"0.99 above, E+ 4", Note(12, 99), Note(12, 0), 4, 1, kNoir},
        {"1.00 above, E+ 4", Note(13, 0), Note(12, 0), 4, 1, kVert},
        {"0.24 above, E+ 1", Note(10, 24), Note(10, 0), 1, 1, kNoir},
        {"0.25 above, E+ 1", Note(10, 25), Note(10, 0), 1, 1, kVert},
        // a gap crossing a unit: 10.90 to 11.15 is 0.25
        {"0.25 above across a unit", Note(11, 15), Note(10, 90), 1, 40, kVert},
        {"equal, E- 1", Note(11, 50), Note(11, 50), 1, 1, kNoir},
        {"0.25 below, E- 1", Note(9, 75), Note(10, 0), 40, 1, kRouge},
        {"0.49 below, E- 2", Note(9, 51), Note(10, 0), 1, 2, kNoir},
        {"0.50 below, E- 2", Note(9, 50), Note(10, 0), 1, 2, kRouge},
        // each direction its own gap
        {"2.00 above, E+ 10 E- 1", Note(14, 0), Note(12, 0), 10, 1, kNoir},
        {"2.00 below, E+ 1 E- 8", Note(10, 0), Note(12, 0), 1, 8, kRouge},
        {"20.00 above 0.00, E+ 40", Note(20, 0), Note(0, 0), 40, 40, kVert},
        // nothing to colour without two numeric marks
        {"empty value", 0xFFFE, Note(12, 0), 1, 1, kNoir},
        {"empty reference", Note(12, 0), 0xFFFE, 1, 1, kNoir},
        {"nothing entered yet", 0xFFFF, Note(2, 0), 1, 1, kNoir},
        {"absent against a low reference", 0xFFFD, Note(2, 0), 1, 1, kNoir},
        {"exempt against a high reference", Note(15, 0), 0xFFFC, 1, 1, kNoir},
    };
    for (const Cas& c : cas) EXPECT_EQ(CouleurEcartZentil(c.Valeur, c.Reference, c.Haut, c.Bas), c.Couleur) << c.Nom;
}

TEST(CouleurEcartZentil, EcartsEcritsAvecLeSigneDecimalDeLUtilisateur) {
    // The separator is a global shared with other tests; EXPECT carries on after a failure, so the
    // restoring line is still reached.
    const char avant = SeparateurDecimal;
    SeparateurDecimal = ',';
    EXPECT_EQ(TexteEcartZentil(1, true), "+0,25");
    EXPECT_EQ(TexteEcartZentil(2, false), "-0,50");
    EXPECT_EQ(TexteEcartZentil(40, true), "+10,00");
    // The count is passed unsigned and the flag picks the sign: 7 quarters make 1.75.
    EXPECT_EQ(TexteEcartZentil(7, false), "-1,75");
    SeparateurDecimal = '.';
    EXPECT_EQ(TexteEcartZentil(3, true), "+0.75");
    SeparateurDecimal = avant;
}

} // namespace
} // namespace tvl
