// Two real stations of one shared base: a class's general coefficient written on one is read on
// the other, and set back to 1.00 on one it is gone on the other, through the per-table files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationCoe : public tvl::test::ProcessusStation {
public:
    StationCoe() : ProcessusStation(TVL_STATION_COEFFICIENTS) {}
};

TEST(StationsCoefficients, UnDeSurUnPosteSupprimeSurLAutre) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationCoe a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("classe 3A"), "ok");
    ASSERT_EQ(a.Demander("matiere MATHS"), "ok");
    ASSERT_EQ(a.Demander("coefficient 3A MATHS 2 300"), "ok");
    ASSERT_EQ(a.Demander("jeu 3A Latin"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("lire 3A MATHS 1"), "300") << "a trimester's coefficient is period 1's";
    EXPECT_EQ(b.Demander("nombre"), "1 1");
    EXPECT_EQ(b.Demander("jeu 3A LATIN"), "ko") << "the other station's set holds the key";
    // Changed on the second station, read on the first.
    ASSERT_EQ(b.Demander("coefficient 3A MATHS 1 250"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("lire 3A MATHS 3"), "250");
    // Set back to 1.00 on the first: the record is gone on the second.
    ASSERT_EQ(a.Demander("coefficient 3A MATHS 1 100"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("lire 3A MATHS 1"), "aucun");
    EXPECT_EQ(b.Demander("nombre"), "0 1");
    // A station opening the base afterwards reads the same from the tables' files.
    StationCoe c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("lire 3A MATHS 1"), "aucun");
    EXPECT_EQ(c.Demander("nombre"), "0 1");
}

} // namespace
