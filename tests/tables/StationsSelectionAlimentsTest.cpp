// Two real stations of one shared base and the dish lists of a meal entry: a station that keeps its
// list open while the other creates, deletes and links dishes is refused a taken name, told of a
// dish gone, and applies its ticks over what the base holds then; the dishes it creates and the
// links it writes are read on the other station.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationSelectionAliments : public tvl::test::ProcessusStation {
public:
    StationSelectionAliments() : ProcessusStation(TVL_STATION_SELECTION_ALIMENTS) {}
};

TEST(StationsSelectionAliments, ListeOuverteSansRafraichir) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationSelectionAliments a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("repas 46400 Menu du lundi"), "ok");
    for (const char* plat : {"1 Colin", "1 Boeuf", "5 Brie"}) ASSERT_EQ(a.Demander(std::string("aliment ") + plat), "ok") << plat;
    ASSERT_EQ(b.Demander("synchro"), "ok");

    // B opens its main dishes and ticks one; A goes on meanwhile.
    ASSERT_EQ(b.Demander("ouvrir-liste 46400 1"), "ok");
    EXPECT_EQ(b.Demander("listes"), "Boeuf,Colin");
    ASSERT_EQ(b.Demander("cocher Colin"), "ok");
    EXPECT_EQ(b.Demander("valider"), "Colin");
    ASSERT_EQ(a.Demander("aliment 5 Camembert"), "ok");
    ASSERT_EQ(a.Demander("effacer Boeuf"), "ok");
    ASSERT_EQ(a.Demander("lier 46400 Colin"), "ok");

    // B, never refreshed: A's name is taken, A's deletion is not undone by a rename.
    EXPECT_EQ(b.Demander("creer 5 CAMEMBERT"), "nom pris");
    EXPECT_EQ(b.Demander("renommer Boeuf|Boeuf bourguignon"), "disparu");
    EXPECT_EQ(b.Demander("listes"), "Colin*");
    EXPECT_EQ(b.Demander("creer 4 Flan"), "fait");
    // Its tick meets A's link: one link, not two.
    ASSERT_EQ(b.Demander("appliquer 46400"), "ok");
    EXPECT_EQ(b.Demander("menu 46400"), "|Colin||||");

    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("menu 46400"), "|Colin||||");
    EXPECT_EQ(a.Demander("plats 1"), "Colin");
    EXPECT_EQ(a.Demander("plats 4"), "Flan");
    EXPECT_EQ(a.Demander("plats 5"), "Brie,Camembert");

    // A list of B unticked while A links another dish: B's unticking deletes its own link only.
    ASSERT_EQ(b.Demander("ouvrir-liste 46400 1"), "ok");
    ASSERT_EQ(b.Demander("cocher Colin"), "ok");
    EXPECT_EQ(b.Demander("valider"), "");
    ASSERT_EQ(a.Demander("aliment 1 Hachis"), "ok");
    ASSERT_EQ(a.Demander("lier 46400 Hachis"), "ok");
    ASSERT_EQ(b.Demander("appliquer 46400"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("menu 46400"), "|Hachis||||");

    // A third station reads it all from the tables' files.
    StationSelectionAliments c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("menu 46400"), "|Hachis||||");
    EXPECT_EQ(c.Demander("plats 4"), "Flan");
}

} // namespace
