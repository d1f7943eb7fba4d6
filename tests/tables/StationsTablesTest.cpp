// Two real stations of one shared base: a change made to a table unit by one appears on the other
// through the record-file layer.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class Station : public tvl::test::ProcessusStation {
public:
    Station() : ProcessusStation(TVL_STATION_TABLES) {}
};

TEST(StationsTables, ChangementVuParLAutreStation) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    Station a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    // The supervisor's load created the default actors on the first station; the second reads them.
    EXPECT_EQ(a.Demander("acteurs"), "3 1:L'\xE9l\xE8ve 2:Un_professeur 3:Un_autre_\xE9l\xE8ve");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string defauts = a.Demander("acteurs");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("acteurs"), defauts);

    ASSERT_EQ(a.Demander("creer Infirmi\xE8re_scolaire"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    const std::string apres = b.Demander("acteurs");
    EXPECT_NE(apres.find(":Infirmi\xE8re_scolaire"), std::string::npos) << apres;
    // B renames it: A sees the change.
    const auto pos = apres.find(":Infirmi\xE8re_scolaire");
    const std::string ident = apres.substr(apres.rfind(' ', pos) + 1, pos - apres.rfind(' ', pos) - 1);
    ASSERT_EQ(b.Demander("renommer " + ident + " Infirmier"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("acteurs"), b.Demander("acteurs"));
    ASSERT_EQ(a.Demander("fonction Documentaliste"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("fonctions"), a.Demander("fonctions"));
    // A station that opens the base afterwards loads the change from the per-table file.
    Station c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    EXPECT_NE(c.Demander("acteurs").find(" 4:Infirmier"), std::string::npos);
}

} // namespace
