// Two real stations of one shared base: the outside absence program's movements imported on one
// show on the other once it has refreshed; the other, importing the same folder without
// refreshing, finds every movement processed and adds nothing; a third station opening the base
// reads the same absences.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stations/ProcessusStation.h"
#include "tables/EssaiDBase.h"

namespace {

class PosteMouvements : public tvl::test::ProcessusStation {
public:
    PosteMouvements() : ProcessusStation(TVL_STATION_ABSENCES) {}
};

// Week 3's Tuesday is 15 September 2026, places 60 to 63 (tests/stations/StationTablesCommune.h).
TEST(DeuxPostesMouvementsAbsences, ImportesSurUnPosteVusSurLAutreJamaisDoubles) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL", mvt = dossier.path().toStdString();
    PosteMouvements a, b;
    ASSERT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
    ASSERT_EQ(a.Demander("quinzaine"), "ok");
    ASSERT_EQ(a.Demander("classe K 3"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    ASSERT_EQ(b.Demander("quinzaine"), "ok");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    std::istringstream idents(a.Demander("idents K"));
    std::vector<std::vector<std::string>> lignes;
    std::string ident;
    for (int n = 1; idents >> ident; ++n)
        lignes.push_back({std::to_string(n), "20260915", "08h00", "0", ident, "1", "2", "A", "", "0"});
    ASSERT_EQ(lignes.size(), 3u);
    const auto o = essai::dbfOctets({{"ID_MVT", 'N', 8}, {"DATE_MVT", 'D', 8}, {"HEURE_MVT", 'C', 12}, {"ID_PROF", 'N', 8},
                                     {"ID_ELEVE", 'N', 8}, {"ID_SDEB", 'N', 8}, {"ID_SFIN", 'N', 8}, {"TYPE", 'C', 1},
                                     {"HEURE_RET", 'C', 12}, {"TRAITE", 'N', 1}},
                                    lignes);
    {
        std::ofstream f(mvt + "/COBA_MVT.DBF", std::ios::binary);
        f.write(reinterpret_cast<const char*>(o.data()), std::streamsize(o.size()));
    }
    const std::string avant = b.Demander("absences K");
    EXPECT_EQ(a.Demander("mouvements " + mvt), "ok 3 0");
    EXPECT_EQ(b.Demander("absences K"), avant) << "B has not refreshed";
    // B imports the same folder from what it holds: the file came back processed
    EXPECT_EQ(b.Demander("mouvements " + mvt), "ok 0 0");
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    const std::string attendu = "3 K01:60-61 K02:60-61 K03:60-61";
    EXPECT_EQ(a.Demander("absences K"), attendu);
    EXPECT_EQ(b.Demander("absences K"), attendu);
    PosteMouvements c;
    ASSERT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
    ASSERT_EQ(c.Demander("quinzaine"), "ok");
    EXPECT_EQ(c.Demander("absences K"), attendu);
}

} // namespace
