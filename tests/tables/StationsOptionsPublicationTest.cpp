// Two real stations of one shared base and the publication options: a tab unpublished on one is
// read unpublished on the other and survives the passes that opening the base runs; two
// supervisors' passes over a new base leave one tree, not two.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationOptionsPublication : public tvl::test::ProcessusStation {
public:
    StationOptionsPublication() : ProcessusStation(TVL_STATION_OPTIONS_PUBLICATION) {}
};

// The pupils' space is 3, its report-card tab 13.
TEST(StationsOptionsPublication, DrapeauDepublieLuSurLAutrePoste) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationOptionsPublication a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(a.Demander("passe"), "ok");
    // opened after the tree was made: the supervisor's pass at loading finds it whole
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    const std::string arbre = a.Demander("chemins");
    EXPECT_EQ(b.Demander("chemins"), arbre);
    EXPECT_EQ(b.Demander("publie 3 13"), "1");
    ASSERT_EQ(a.Demander("depublier 3 13"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("publie 3 13"), "0");
    EXPECT_EQ(b.Demander("publie 3 12"), "1") << "its neighbour stays";
    // a pass on the second station keeps the first one's choice
    ASSERT_EQ(b.Demander("passe"), "ok");
    EXPECT_EQ(b.Demander("publie 3 13"), "0");
    // a third station reads it from the table's file
    StationOptionsPublication c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("publie 3 13"), "0");
    EXPECT_EQ(c.Demander("chemins"), arbre);
}

// Both open the new base before any tree exists, then each runs the pass a supervisor runs: the second one's bracket
// takes the first one's nodes in before it declares, so it creates none; every station, and one
// opening afterwards, holds the tree a single pass makes on a base of its own.
TEST(StationsOptionsPublication, DeuxPassesDeSuperviseursUnSeulArbre) {
    QTemporaryDir dossier, autre;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationOptionsPublication seule;
    ASSERT_EQ(seule.Demander("ouvrir " + autre.path().toStdString() + "/seule.TVL S sans"), "ok");
    ASSERT_EQ(seule.Demander("passe"), "ok");
    const std::string arbre = seule.Demander("chemins");
    const std::string nombre = arbre.substr(0, arbre.find(' '));
    ASSERT_GT(std::stoul(nombre), 500u);
    EXPECT_EQ(arbre.substr(0, 2 * nombre.size() + 1), nombre + " " + nombre) << "no path twice";

    StationOptionsPublication a, b;
    // opened by other users, so that neither loading runs a pass
    ASSERT_EQ(a.Demander("ouvrir " + base + " A sans"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B sans"), "ok");
    EXPECT_EQ(a.Demander("nombre"), "0");
    EXPECT_EQ(b.Demander("nombre"), "0");
    ASSERT_EQ(a.Demander("passe"), "ok");
    ASSERT_EQ(b.Demander("passe"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("chemins"), arbre);
    EXPECT_EQ(b.Demander("chemins"), arbre);
    StationOptionsPublication c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("chemins"), arbre);
}

} // namespace
