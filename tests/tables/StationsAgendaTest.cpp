// Two real stations of one shared base and the web agenda: an event entered on one is read on the
// other; a station that has not taken the other's events in is refused a sixth on a full day; an
// event deleted on one station while the other has its dialog open is reported at validation and
// nothing is written.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationAgenda : public tvl::test::ProcessusStation {
public:
    StationAgenda() : ProcessusStation(TVL_STATION_AGENDA) {}
};

TEST(StationsAgenda, EvenementLuSurLAutrePosteSixiemeRefuseSuppressionSignalee) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationAgenda a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("creer 46400 46402 Sortie"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("agenda"), "Sortie 46400-46402");

    // A fills the 10th; B, without having read them, is refused a sixth there
    for (int i = 1; i <= 4; ++i) ASSERT_EQ(a.Demander("creer 46401 46401 Reunion " + std::to_string(i)), "ok");
    EXPECT_EQ(b.Demander("creer 46401 46401 En trop"), "refus");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("agenda").find("En trop"), std::string::npos);

    // B opens the outing's dialog; A deletes it; B's validation finds it gone and writes nothing
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("ouvrir-evenement Sortie"), "ok");
    ASSERT_EQ(a.Demander("supprimer Sortie"), "ok");
    EXPECT_EQ(b.Demander("valider 46403 46403 Sortie deplacee"), "disparu");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string attendu = "Reunion 1 46401-46401|Reunion 2 46401-46401|Reunion 3 46401-46401|Reunion 4 46401-46401";
    EXPECT_EQ(a.Demander("agenda"), attendu);
    EXPECT_EQ(b.Demander("agenda"), attendu);

    // a third station reads it from the tables' files
    StationAgenda c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("agenda"), attendu);
}

} // namespace
