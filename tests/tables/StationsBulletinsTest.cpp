// Two real stations of one shared base: the standard report-card template is never deleted, from
// either station, and a deletion made on one is seen by the other and by a station opening later.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationBul : public tvl::test::ProcessusStation {
public:
    StationBul() : ProcessusStation(TVL_STATION_BULLETINS) {}
};

TEST(StationsBulletins, LeModeleStandardSurvitAuxSuppressionsDesDeuxPostes) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationBul a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    // The first station's load made the standard template; the second reads it and makes no other.
    ASSERT_EQ(a.Demander("liste"), "1 1:Standard");
    ASSERT_EQ(b.Demander("liste"), "1 1:Standard");
    ASSERT_EQ(a.Demander("creer Troisieme"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("liste"), "2 1:Standard 2:Troisieme");
    EXPECT_EQ(b.Demander("creer troisieme"), "ko") << "the other station's name, case aside";

    // Each station holds the standard template current: neither deletes it.
    ASSERT_EQ(a.Demander("aller standard"), "ok");
    ASSERT_EQ(b.Demander("aller standard"), "ok");
    EXPECT_EQ(b.Demander("supprimer"), "intacte");
    EXPECT_EQ(a.Demander("supprimer"), "intacte");
    // The second station deletes the other template while the first holds it current; the first
    // sees it gone, and its stale deletion changes nothing.
    ASSERT_EQ(a.Demander("aller Troisieme"), "ok");
    ASSERT_EQ(b.Demander("aller Troisieme"), "ok");
    EXPECT_EQ(b.Demander("supprimer"), "modifiee");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("liste"), "1 1:Standard");
    EXPECT_EQ(a.Demander("supprimer"), "intacte");
    EXPECT_EQ(a.Demander("liste"), "1 1:Standard");
    EXPECT_EQ(b.Demander("liste"), "1 1:Standard");

    // A station opening the base afterwards reads the same single template from its file.
    StationBul c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("liste"), "1 1:Standard");
}

} // namespace
