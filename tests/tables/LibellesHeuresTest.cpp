// The hour grid's labels over a grid of the tables' own store, and over damaged grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/ShortString.h"

using namespace tvl;

namespace {

// A time of day as a fraction of a day, the unit the labels' times are held in: 8h30 is 510
// minutes out of 1440, about 0.354.
double HLibelles(int h, int m) { return (h * 60.0 + m) / 1440.0; }

class Libelles : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserLibellesHeures();
        // Ten hours of two places make the 20 places of the day, so a place lasts 30 minutes and
        // place 10 starts at 13h00. The expected labels below all follow from these figures.
        grille.PlacesParHeure = 2;
        grille.PlacesParJour = 20;
        grille.HeuresParJour = 10;
        grille.PremierePlaceApresMidi = 10;
        grille.DureeSequence = 60;
        grille.Debut = &debut;
        grille.Fin = &fin;
        // Each call returns a fresh copy of the grid, so a test that changes a field is seen by
        // the next call, while the copied pointers still lead to the fixture's own two arrays.
        FichierBaseTables.GrilleHeures = [this] { return grille; };
        // Has to follow the hook and the grid's fields, which it reads; it grows both arrays from
        // one entry to 21, one per place plus the end of the day.
        CreerLibellesHeures();
    }
    void TearDown() override { InitialiserLibellesHeures(); }
    // The grid of the test's header, taken away with the test.
    essai::GardeCrochet<FichierBasePourTables> entete_{FichierBaseTables};
    GrilleLibelles grille;
    std::vector<LibellePlace> debut{1}, fin{1};
};

TEST_F(Libelles, ConstruitsDepuisHuitHeures) {
    ASSERT_EQ(debut.size(), 21u);
    ASSERT_EQ(fin.size(), 21u);
    std::string s;
    for (int i = 0; i < 5; ++i) s += TexteLibelle(debut[size_t(i)]) + (HeurePleine(debut[size_t(i)]) ? "* " : " ");
    EXPECT_EQ(s, "08h00* 08h30 09h00* 09h30 10h00* ");
    EXPECT_EQ(TexteLibelle(fin[0]), "08h30");
    EXPECT_EQ(TexteLibelle(fin[19]), "18h00");
    EXPECT_EQ(debut[1][16], debut[1][17]) << "both flags alike";
    EXPECT_TRUE(HeurePleine(fin[1])) << "place 1 ends on a whole hour";
    // The bytes of an entry: label, then the time at 8, the flags at 16 and 17.
    const LibellePlace& e = debut[3];
    // The label is stored with its length first: 5, then the five characters.
    EXPECT_EQ(std::vector<uint8_t>(e.begin(), e.begin() + 6), (std::vector<uint8_t>{5, '0', '9', 'h', '3', '0'}));
    EXPECT_DOUBLE_EQ(HeureLibelle(e), HLibelles(9, 30));
}

TEST_F(Libelles, NormalisationEtConversion) {
    struct Cas {
        const char* Texte;
        // Without a separator, "830" is left as it is rather than split into hours and minutes.
        const char* Normal;
    } cas[] = {{"8h30", "08h30"}, {"08:30", "08h30"}, {"08h30", "08h30"}, {"830", "830"}};
    for (const Cas& c : cas) {
        std::string r;
        NormaliserLibelleHeure(c.Texte, r);
        EXPECT_EQ(r, c.Normal) << c.Texte;
    }
    struct Conv {
        const char* Libelle;
        // An unreadable hour drops the minutes as well: "xxh10" gives 0h00, not 0h10.
        int32_t H, M;
    } conv[] = {{"9h", 9, 0}, {"09h45", 9, 45}, {"xxh10", 0, 0}, {"12", 12, 0}, {" 7h 5", 7, 5}};
    for (const Conv& c : conv) {
        // Starting from -1 makes an output left unwritten show up as a wrong sum.
        int32_t h = -1, m = -1;
        ConvertirLibelleEnHeureMinute(c.Libelle, h, m);
        EXPECT_EQ(h * 100 + m, c.H * 100 + c.M) << c.Libelle;
    }
    EXPECT_EQ(ConvertirLibelleHeureEnHeure(""), 0.0);
    EXPECT_DOUBLE_EQ(ConvertirLibelleHeureEnHeure("10h15"), HLibelles(10, 15));
}

TEST_F(Libelles, PlacesDesLibellesEtDesHeures) {
    EXPECT_EQ(ChercherPlaceDeLibelle("08h00"), 0);
    EXPECT_EQ(ChercherPlaceDeLibelle("8h30"), 1) << "one leading zero left out";
    EXPECT_EQ(ChercherPlaceDeLibelle("18h00"), 20) << "the end of the day's last place";
    EXPECT_EQ(ChercherPlaceDeLibelle("07h00"), -1);
    EXPECT_EQ(PlaceDeHeure(HLibelles(8, 0)), 0);
    // A place holds its start but not its end: one second before 8h30 is still place 0.
    EXPECT_EQ(PlaceDeHeure(HLibelles(8, 29) + 59.0 / 86400), 0);
    EXPECT_EQ(PlaceDeHeure(HLibelles(8, 30)), 1);
    EXPECT_EQ(PlaceDeHeure(HLibelles(17, 59)), 19);
    // As a time, 18h00 belongs to no place, though the label search above answers 20 for it.
    EXPECT_EQ(PlaceDeHeure(HLibelles(18, 0)), -1);
    EXPECT_EQ(PlaceDeHeure(HLibelles(7, 0)), -1);
    // An end on a boundary gives that boundary, one inside a place rounds up (9h10 gives 3), and
    // one after the day is held at 20.
    EXPECT_EQ(PlaceFinDeHeure(HLibelles(9, 0)), 2);
    EXPECT_EQ(PlaceFinDeHeure(HLibelles(9, 10)), 3);
    EXPECT_EQ(PlaceFinDeHeure(HLibelles(23, 0)), 20);
    std::string t;
    RecupererLibelleHeureDebut(20, t);
    EXPECT_EQ(t, "18h00");
    RecupererLibelleHeureDebut(3, t);
    EXPECT_EQ(t, "09h30");
    RecupererLibelleFinPlace(19, t);
    EXPECT_EQ(t, "18h00");
    RecupererLibelleFinPlace(4, t);
    EXPECT_EQ(t, "10h30");
    // Absolute places run on from day to day: 43 is 2 x 20 + 3, hence place 3 of its day.
    RecupererLibelleHeureDebutAbsolue(43, t);
    EXPECT_EQ(t, "09h30");
    RecupererLibelleHeureFin(40, t);
    EXPECT_EQ(t, "18h00") << "a multiple of the places per day ends the day";
    // The end is exclusive here: 41 leaves 1, the end of place 0, unlike the call by place above,
    // where 19 names the last place itself.
    RecupererLibelleHeureFin(41, t);
    EXPECT_EQ(t, "08h30");
}

TEST_F(Libelles, CompletesEtModifies) {
    ASSERT_TRUE(ModifierHeurePlace(4, HLibelles(10, 15)));
    EXPECT_EQ(TexteLibelle(debut[4]), "10h15");
    // The end of place 3 moves with the start of place 4, since they are the same instant.
    EXPECT_EQ(TexteLibelle(fin[3]), "10h15");
    // A time of zero marks an entry as missing; only such entries are there to be filled in.
    for (int i : {0, 5}) EcrireDouble(0, &debut[size_t(i)][8]);
    EcrireDouble(0, &fin[5][8]);
    CompleterLibellesHeures();
    EXPECT_EQ(TexteLibelle(debut[0]), "08h00") << "from place 2 less one hour";
    // Half an hour after place 4's modified 10h15, not the 10h30 of the regular grid.
    EXPECT_EQ(TexteLibelle(debut[5]), "10h45");
    EXPECT_EQ(TexteLibelle(fin[5]), "11h15");
    EXPECT_EQ(TexteLibelle(debut[20]), TexteLibelle(fin[19]));
    // The afternoon counts its hours from its first place when it restarts.
    grille.RepriseApresMidi = true;
    // Whole hours go by position, not by label: place 9 is 0 places into the afternoon and so
    // whole, place 10 is 1 place in and is not, and place 8 still counts from the morning, 8 being
    // a multiple of 2.
    grille.PremierePlaceApresMidi = 9;
    MarquerHeuresPleines();
    EXPECT_TRUE(HeurePleine(debut[9]));
    EXPECT_FALSE(HeurePleine(debut[10]));
    EXPECT_TRUE(HeurePleine(debut[8]));
}

// A damaged header: no place per hour, a day of no or of too many places, arrays shorter than the
// day. Nothing divides by zero or reads past an array.
TEST_F(Libelles, GrillesEndommagees) {
    struct Cas {
        int32_t ParHeure, ParJour;
        size_t Taille;
    } cas[] = {{0, 20, 21}, {2, 0, 21}, {2, -5, 21}, {2, 100000, 21}, {2, 20, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.ParHeure) + "/" + std::to_string(c.ParJour) + "/" + std::to_string(c.Taille));
        grille.PlacesParHeure = c.ParHeure;
        grille.PlacesParJour = c.ParJour;
        debut.assign(c.Taille, LibellePlace{});
        fin.assign(c.Taille, LibellePlace{});
        std::string t;
        // Either 0 or -1 is accepted, as the damaged grids need not agree on the answer.
        EXPECT_LE(ChercherPlaceDeLibelle("08h00"), 0);
        EXPECT_EQ(PlaceDeHeure(HLibelles(8, 0)), -1);
        // The calls without an expectation only have to return: their places, up to 25, lie beyond
        // the three entries of the last case.
        PlaceFinDeHeure(HLibelles(8, 0));
        RecupererLibelleHeureDebut(20, t);
        RecupererLibelleFinPlace(19, t);
        RecupererLibelleHeureFin(40, t);
        RecupererLibelleHeureDebutAbsolue(41, t);
        CompleterLibellesHeures();
        MarquerHeuresPleines();
        ModifierHeurePlace(25, HLibelles(9, 0));
        if (c.Taille < 21) {
            EXPECT_EQ(debut.size(), c.Taille) << "only a build resizes";
        }
    }
    // The day still claims 20 places, but with none per hour the build keeps a single entry, the
    // end mark of a day without places.
    grille.PlacesParHeure = 0;
    CreerLibellesHeures();
    EXPECT_EQ(debut.size(), 1u) << "an unusable grid gets an empty day";
}

} // namespace
