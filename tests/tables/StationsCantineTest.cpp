// Two real stations of one shared base and the canteen menus: a meal and its dishes entered on one
// station are read on the other; a station that has not taken the meal in and enters a second
// lunch on that day is refused.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationCantine : public tvl::test::ProcessusStation {
public:
    StationCantine() : ProcessusStation(TVL_STATION_CANTINE) {}
};

TEST(StationsCantine, RepasEtPlatsLusSurLAutrePoste) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationCantine a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("repas 46400 Menu du lundi"), "ok");
    ASSERT_EQ(a.Demander("plat 46400 1 Colin"), "ok");
    ASSERT_EQ(a.Demander("plat 46400 1 Boeuf"), "ok");
    ASSERT_EQ(a.Demander("plat 46400 4 Flan"), "ok");
    const std::string menu = a.Demander("menu 46400");
    ASSERT_EQ(menu, "Menu du lundi||Boeuf,Colin||||Flan");

    // B enters a lunch on the same day without having read A's: refused, nothing doubled
    EXPECT_EQ(b.Demander("repas 46400 Autre"), "refus");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("menu 46400"), menu);
    // the dinner of that day is another half-day
    ASSERT_EQ(b.Demander("repas 46400.5 Soir"), "ok");
    ASSERT_EQ(b.Demander("plat 46400.5 0 Potage"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("menu 46400.5"), "Soir|Potage|||||");

    // a third station reads it all from the tables' files
    StationCantine c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("menu 46400"), menu);
    EXPECT_EQ(c.Demander("menu 46400.5"), "Soir|Potage|||||");
}

// A station that has not taken in the other's deletions links a dish, or a meal, the other deleted:
// nothing is linked to a record that no longer exists, the two stations end with the same links, and
// a dish created since under a reused number never inherits the deleted one's place.
TEST(StationsCantine, PlatOuRepasSupprimeSurLAutrePoste) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationCantine a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("repas 46400 Menu du lundi"), "ok");
    ASSERT_EQ(a.Demander("plat 46400 1 Colin"), "ok");
    ASSERT_EQ(a.Demander("repas 46401 Menu du mardi"), "ok");
    ASSERT_EQ(a.Demander("plat 46401 4 Flan"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("menu 46401"), "Menu du mardi||||||Flan");

    // A deletes the dish, its link with it, then creates another dish, which may take its number
    ASSERT_EQ(a.Demander("supprimerplat Colin"), "ok");
    ASSERT_EQ(a.Demander("plat 46400 2 Riz"), "ok");
    EXPECT_EQ(a.Demander("menu 46400"), "Menu du lundi|||Riz|||");
    // B, still holding "Colin", links it to Tuesday's meal
    const std::string colin = b.Demander("plat 46401 1 Colin");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string mardi = a.Demander("menu 46401");
    EXPECT_EQ(b.Demander("menu 46401"), mardi);
    if (colin == "ok") EXPECT_EQ(mardi, "Menu du mardi||Colin||||Flan") << "merged: the dish made again";
    else EXPECT_EQ(mardi, "Menu du mardi||||||Flan") << colin;
    EXPECT_EQ(a.Demander("menu 46400"), "Menu du lundi|||Riz|||") << "Monday's meal keeps its own dish";
    EXPECT_EQ(b.Demander("menu 46400"), "Menu du lundi|||Riz|||");

    // A deletes Tuesday's meal; B, not told yet, gives it a dish
    ASSERT_EQ(a.Demander("supprimerrepas 46401"), "ok");
    const std::string plat = b.Demander("plat 46401 0 Potage");
    EXPECT_NE(plat, "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("menu 46401"), "aucun");
    EXPECT_EQ(b.Demander("menu 46401"), "aucun");
    EXPECT_EQ(a.Demander("liens"), b.Demander("liens"));
    // a third station reads the same from the tables' files
    StationCantine c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("liens"), a.Demander("liens"));
    EXPECT_EQ(c.Demander("menu 46400"), "Menu du lundi|||Riz|||");
}

} // namespace
