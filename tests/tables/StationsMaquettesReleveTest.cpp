// Two real stations of one shared base: a transcript template renamed by an order on one station
// while the other has the standard template current; both then list the same names and the
// standard template keeps its own.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationMrq : public tvl::test::ProcessusStation {
public:
    StationMrq() : ProcessusStation(TVL_STATION_MAQUETTES_RELEVE) {}
};

TEST(StationsMaquettesReleve, RenommeeSurUnPosteLeStandardCourantSurLAutre) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationMrq a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("noms"), "Standard") << "the standard template comes with the base";
    ASSERT_EQ(a.Demander("creer Trimestre"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("noms"), "Standard|Trimestre") << "created once, not again by the second station";

    // Renamed on A while B has the standard template current.
    ASSERT_EQ(b.Demander("standard"), "ok");
    ASSERT_EQ(a.Demander("renommer Trimestre Semestre"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("noms"), "Semestre|Standard");
    EXPECT_EQ(a.Demander("noms"), b.Demander("noms"));
    EXPECT_EQ(b.Demander("courante"), "Standard");

    // On B, an order built on the other template and carried out with the standard one current
    // renames that template, not the standard one, and is not lost.
    ASSERT_EQ(b.Demander("renommer-depuis-standard Semestre Annuel"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("noms"), "Annuel|Standard");
    EXPECT_EQ(a.Demander("noms"), b.Demander("noms"));

    // The standard template keeps its name whichever station asks.
    ASSERT_EQ(a.Demander("renommer Standard Pirate"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("noms"), "Annuel|Standard");
    EXPECT_EQ(a.Demander("noms"), "Annuel|Standard");

    // A station opening the base afterwards reads the same names from the table's file.
    StationMrq c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("noms"), "Annuel|Standard");
}

} // namespace
