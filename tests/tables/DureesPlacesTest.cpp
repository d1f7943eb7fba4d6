/*
 * Checks the conversion of grid places into minutes and the texts of durations and times, with the
 * global GrilleHoraireBase altered by the first test and put back at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/DateHeure.h"
#include "tables/temps/DureesPlaces.h"

using namespace tvl;

namespace {

TEST(DureesPlaces, PlacesEnMinutes) {
    const PasGrilleHoraire avant = GrilleHoraireBase;
    // The minutes of one place are cut to a whole number first: 60 / 7 gives 8, so 3 places make
    // 24, not 25. Zero places per hour gives 0 instead of a division by zero.
    struct Cas {
        int32_t ParHeure, Places, Minutes;
    } cas[] = {{4, 3, 45}, {7, 3, 24}, {1, 2, 120}, {0, 3, 0}};
    for (const Cas& c : cas) {
        GrilleHoraireBase.PlacesParHeure = c.ParHeure;
        EXPECT_EQ(ConvertirPlacesEnMinutes(c.Places), c.Minutes) << c.ParHeure;
    }
    GrilleHoraireBase.MinutesParPlace = 30;
    std::string texte;
    FormaterDureeDePlaces(3, texte);
    EXPECT_EQ(texte, "1h30");
    FormaterDureeDeMinutes(65, texte);
    EXPECT_EQ(texte, "1h05");
    GrilleHoraireBase = avant;
}

TEST(DureesPlaces, HeureMinute) {
    struct Cas {
        int32_t H, M;
        const char* Texte;
    } cas[] = {{0, 7, "7min"}, {10, 0, "10h00"}, {1, 59, "1h59"}, {2, 5, "2h05"}};
    for (const Cas& c : cas) {
        std::string texte;
        // The 12 seconds must not show in the text, and the hour is left out when it is 0.
        FormaterHeureMinute(texte, EncoderHeure(c.H, c.M, 12, 0));
        EXPECT_EQ(texte, c.Texte);
    }
}

} // namespace
