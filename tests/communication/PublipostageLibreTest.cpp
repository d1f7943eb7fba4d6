// The ways one letter of the free mail merge goes: the printer there or not, an address the mail
// session can reach or not, by the output choice (the print button; the print/mail dialog's first
// and second choices).
#include <gtest/gtest.h>

#include "communication/mailmerge/PublipostageLibre.h"

namespace tvl {
namespace {

struct CasVoies {
    bool Imprimante, Adresse, Imprimer, Email;
    bool Imprimee, Envoyee;
};

TEST(VoiesPublipostageLibre, ParChoixImprimanteEtAdresse) {
    const CasVoies cas[] = {
        // "Imprimer": printed, never mailed
        {true, true, true, false, true, false},
        {true, false, true, false, true, false},
        // first choice: everything printed, a double mailed where an address is
        {true, true, true, true, true, true},
        {true, false, true, true, true, false},
        // second choice: mailed where it can be, the others printed
        {true, true, false, false, false, true},
        {true, false, false, false, true, false},
        // without a printer nothing is printed; the mails still go
        {false, true, true, true, false, true},
        {false, true, false, false, false, true},
        {false, false, false, false, false, false},
        {false, false, true, false, false, false},
    };
    for (const CasVoies& c : cas) {
        const VoiesLettre v = VoiesCourrier(c.Imprimante, c.Adresse, c.Imprimer, c.Email);
        EXPECT_EQ(v.Imprimer, c.Imprimee) << c.Imprimante << c.Adresse << c.Imprimer << c.Email;
        EXPECT_EQ(v.Envoyer, c.Envoyee) << c.Imprimante << c.Adresse << c.Imprimer << c.Email;
    }
}

// Modes 0 to 14 name their recipients' kind; each kind's two modes, and its free letter's category.
TEST(VoiesPublipostageLibre, ModesEtCategoriesParGenre) {
    const uint8_t genres[] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    for (uint8_t m = 0; m <= 14; ++m)
        EXPECT_EQ(GenreDuModeLibre(m), genres[m]) << int(m);
    for (uint8_t g = 1; g <= 5; ++g) {
        EXPECT_EQ(GenreDuModeLibre(ModeSelectionnesLibre(g)), g);
        EXPECT_EQ(ModeExtraitsLibre(g), ModeSelectionnesLibre(g) + 1);
    }
    const uint8_t categories[] = {10, 11, 12, 13, 17, 18};
    for (uint8_t g = 0; g <= 5; ++g)
        EXPECT_EQ(CategorieLettreLibre(g), categories[g]);
    // pupils list the guardians' templates beside theirs, but not after a free letter
    EXPECT_EQ(CategoriesModelesLibre(0, false), (1u << 10) | (1u << 12));
    EXPECT_EQ(CategoriesModelesLibre(0, true), 1u << 10);
    EXPECT_EQ(CategoriesModelesLibre(1, false), 1u << 11);
}

} // namespace
} // namespace tvl
