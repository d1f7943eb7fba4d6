// Two real stations of one shared base and the news categories: a category withdrawn and one
// renamed on a station are read on the other; a station that has not taken the other's change in
// and gives a category the name just given to another is refused, and the base never holds the
// name twice.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationCategoriesActualites : public tvl::test::ProcessusStation {
public:
    StationCategoriesActualites() : ProcessusStation(TVL_STATION_CATEGORIES_ACTUALITES) {}
};

TEST(StationsCategoriesActualites, PublicationEtNomLusSurLAutrePoste) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationCategoriesActualites a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(a.Demander("defauts"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    const std::string depart = a.Demander("lignes");
    ASSERT_EQ(depart.rfind("Sorties:1|", 0), 0u) << depart;
    EXPECT_EQ(b.Demander("lignes"), depart);

    ASSERT_EQ(a.Demander("publier 2 0"), "ok");
    ASSERT_EQ(a.Demander("renommer 4 Voyages"), "ok");
    const std::string apres = a.Demander("lignes");
    ASSERT_NE(apres, depart);
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("lignes"), apres);

    // A gives the third one a name; B, which has not taken it in, gives it to the first one
    ASSERT_EQ(a.Demander("renommer 3 Concerts"), "ok");
    EXPECT_EQ(b.Demander("renommer 1 CONCERTS"), "pris") << "the change is taken in before the name is checked";
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string fin = a.Demander("lignes");
    EXPECT_EQ(fin.find("CONCERTS"), std::string::npos) << fin;
    EXPECT_NE(fin.find("Concerts:1"), std::string::npos) << fin;
    EXPECT_EQ(fin.rfind("Sorties:1|", 0), 0u) << fin;
    EXPECT_EQ(b.Demander("lignes"), fin);

    // a third station reads it all from the table's file
    StationCategoriesActualites c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("lignes"), fin);
}

} // namespace
