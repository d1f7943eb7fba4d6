// Two real stations of one shared base: a pupil's national-exam information written on one is read,
// changed and deleted on the other through the per-table files, the B2I holder byte with it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationIbe : public tvl::test::ProcessusStation {
public:
    StationIbe() : ProcessusStation(TVL_STATION_BREVET) {}
};

TEST(StationsBrevet, EcriteSurUnPosteLueSurLAutre) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationIbe a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("eleve DURAND"), "ok");
    ASSERT_EQ(a.Demander("a2 DURAND 1"), "ok");
    ASSERT_EQ(a.Demander("b2i DURAND 1"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("lire DURAND"), "1 1 0 2") << "the holder byte came with the evaluation";
    // Changed on the second station, read on the first.
    ASSERT_EQ(b.Demander("avis DURAND 2"), "ok");
    ASSERT_EQ(b.Demander("b2i DURAND 3"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("lire DURAND"), "1 3 2 1");
    // A station opening the base afterwards loads the record from its table's file.
    StationIbe c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("lire DURAND"), "1 3 2 1");
    // Deleted on the first, gone on the others.
    ASSERT_EQ(a.Demander("supprimer DURAND"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("lire DURAND"), "aucune");
    EXPECT_EQ(b.Demander("nombre"), "0");
}

} // namespace
