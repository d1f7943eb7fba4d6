// Two real stations of one shared base and the composition of the web spaces: a tab unpublished on
// one is read on the other; the other, not refreshed, is refused a change that the first one's has
// made unsafe (the column's last published sub-tab), and its other changes merge with the first's.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationCompositionWeb : public tvl::test::ProcessusStation {
public:
    StationCompositionWeb() : ProcessusStation(TVL_STATION_COMPOSITION_WEB) {}
};

// The pupils' space is 3: its top-level tab 3 holds the published 12 (transcript) and 13 (report
// card); 16 (timetable) under 5 is unpublished.
TEST(StationsCompositionWeb, OngletDepublieLuRefusOuFusion) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationCompositionWeb a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(a.Demander("passe"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(b.Demander("publie 3 13"), "1");

    ASSERT_EQ(a.Demander("composer 3 13 0"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("publie 3 13"), "0");
    EXPECT_EQ(b.Demander("publie 3 12"), "1");

    // A publishes the timetable (and its group), B sees it; then A takes the transcript (and its
    // group) away while B has not refreshed
    ASSERT_EQ(a.Demander("composer 3 16 1 3 5 1"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("publie 3 16"), "1");
    ASSERT_EQ(a.Demander("composer 3 12 0 3 3 0"), "ok");
    // B, on its old view where the transcript is still there, unpublishes the timetable and its
    // group: the column would keep no published tab, refused, nothing written
    EXPECT_EQ(b.Demander("composer 3 16 0 3 5 0"), "refus");
    EXPECT_EQ(b.Demander("publie 3 16"), "1");
    EXPECT_EQ(b.Demander("publie 3 5"), "1");
    // B's change elsewhere merges with A's
    ASSERT_EQ(b.Demander("composer 3 17 1"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("publie 3 17"), "1");
    EXPECT_EQ(a.Demander("publie 3 16"), "1");
    EXPECT_EQ(a.Demander("publie 3 12"), "0");
    // a third station reads the whole from the files
    StationCompositionWeb c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("publie 3 13"), "0");
    EXPECT_EQ(c.Demander("publie 3 12"), "0");
    EXPECT_EQ(c.Demander("publie 3 16"), "1");
    EXPECT_EQ(c.Demander("publie 3 17"), "1");
}

} // namespace
