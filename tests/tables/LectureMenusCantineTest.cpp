// The meals of a span read as values for the menus printout: both ends included, in date order,
// each display line holding the meal's dishes of its kind in name order, case ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/web/LectureMenusCantine.h"
#include "tables/web/TvlCantine.h"

using namespace tvl;

namespace {

// Only the three tables a menu needs are defined: dishes, meals and the links between them. The
// helpers return record numbers, which tests use to tie dishes to a meal and to recognise the meal
// read back.
class LectureMenusCantine : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        AlimentsDefinirTable();
        RepasDefinirTable();
        UniteRelationsRepasAliment().Unite.DefinirTable();
    }
    void TearDown() override { essai::RendreBase(); }
    static uint32_t Plat(const std::string& nom, uint8_t plat) {
        EXPECT_TRUE(CreerAliment(nom, plat)) << nom;
        return StockageNumeroRecordCourant(UniteAliments().Table());
    }
    static uint32_t Menu(const std::string& titre, double date, std::initializer_list<uint32_t> plats) {
        EXPECT_TRUE(CreerRepas(titre, true, date));
        // The meal's number is taken before the links are created, while the cursor is surely
        // still on the new meal.
        const uint32_t n = StockageNumeroRecordCourant(UniteRepas().Table());
        LongSet e;
        LongSetInitialiser(e);
        for (uint32_t p : plats) LongSetAjouter(p, e);
        CreerRelationsRepasAliments(e, n);
        // The set is freed once the links exist. An empty list of dishes simply gives a meal
        // without links.
        LongSetLiberer(e);
        return n;
    }
};

TEST_F(LectureMenusCantine, RepasDeLaPeriodeAvecLeursPlats) {
    const uint32_t radis = Plat("radis", kPlatEntree), betteraves = Plat("Betteraves", kPlatEntree),
                   poulet = Plat("Poulet", kPlatPrincipal), riz = Plat("Riz", kPlatAccompagnement),
                   eau = Plat("Eau", kPlatBoisson), brie = Plat("Brie", kPlatFromage), tarte = Plat("Tarte", kPlatDessert);
    const double lundi = 46300;
    // A date's whole part is the day and its fraction the time, so the dinner at +0.5 follows the
    // lunch of the same day although it was created first.
    Menu("Soir", lundi + 0.5, {poulet});
    const uint32_t midi = Menu("Midi", lundi, {radis, betteraves, poulet, riz, eau, brie, tarte});
    Menu("Avant", lundi - 1, {riz});
    Menu("Apres", lundi + 2.5, {riz});
    Menu("Dernier", lundi + 2, {});
    const uint32_t courant = StockageNumeroRecordCourant(UniteRepas().Table());

    // The upper bound is an exact moment: the meal at lundi + 2 is read, the one at lundi + 2.5 is
    // not.
    const std::vector<RepasLuCantine> lus = LireRepasCantineEntre(lundi, lundi + 2, " / ");
    ASSERT_EQ(lus.size(), 3u);
    EXPECT_EQ(lus[0].Date, lundi);
    EXPECT_EQ(lus[0].Numero, midi);
    EXPECT_EQ(lus[0].Titre, "Midi");
    // starter, main, side, drink, cheese, dessert
    const std::vector<std::string> lignes = {"Betteraves / radis", "Poulet", "Riz", "Eau", "Brie", "Tarte"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lus[0].Plats[i], lignes[i]) << i;
    EXPECT_EQ(lus[1].Titre, "Soir");
    EXPECT_EQ(lus[1].Plats[1], "Poulet");
    // A kind without a dish keeps its place as an empty line, so an index always means the same
    // kind.
    EXPECT_EQ(lus[1].Plats[0], "");
    EXPECT_EQ(lus[2].Titre, "Dernier") << "the end is included, its dinner is not";
    EXPECT_EQ(StockageNumeroRecordCourant(UniteRepas().Table()), courant) << "the meals' cursor is back";

    EXPECT_TRUE(LireRepasCantineEntre(lundi + 3, lundi + 10, " / ").empty());
    // A span whose end comes before its start gives no meals.
    EXPECT_TRUE(LireRepasCantineEntre(lundi + 2, lundi, " / ").empty());
    EXPECT_EQ(LireRepasCantineEntre(0, 99999, " / ").size(), 5u);
}

} // namespace
