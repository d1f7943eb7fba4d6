// Two real stations of one shared base: a free period created and renamed on one is seen on the
// other, and by a station that opens the base afterwards.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class Station : public tvl::test::ProcessusStation {
public:
    Station() : ProcessusStation(TVL_STATION_TABLES) {}
};

TEST(StationsPeriodes, PeriodeLibreVueParLAutreStation) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    Station a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string defauts = b.Demander("periodes");
    EXPECT_EQ(defauts.substr(0, 2), "9 ") << defauts;
    EXPECT_EQ(a.Demander("periodes"), defauts);

    ASSERT_EQ(a.Demander("periode Stage_en_entreprise"), "ok");
    ASSERT_EQ(a.Demander("renommerperiode Stage_en_entreprise Stage_de_3e"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string vues = b.Demander("periodes");
    EXPECT_EQ(vues, a.Demander("periodes"));
    EXPECT_NE(vues.find(" 10:Stage_de_3e"), std::string::npos) << vues;
    EXPECT_EQ(vues.find("entreprise"), std::string::npos) << vues;
    EXPECT_EQ(b.Demander("periode STAGE_DE_3E"), "ko") << "the other station's period holds the name";

    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_EQ(c.Demander("periodes"), vues);
}

} // namespace
