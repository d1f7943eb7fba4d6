// A real station playing the web server writes connections and page hits into the shared base while
// the school's station is open: the school's figures show them once it has taken the changes in,
// the records that do not hold left out with a trace line, and a third station reads the same from
// the tables' files.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationStatsInternet : public tvl::test::ProcessusStation {
public:
    StationStatsInternet() : ProcessusStation(TVL_STATION_STATS_INTERNET) {}
};

int NombreDe(const std::string& texte, const std::string& motif) {
    int n = 0;
    for (size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

TEST(StationsStatsInternet, ConnexionsDuServeurVuesApresRafraichissement) {
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    StationStatsInternet serveur, ecole;
    ASSERT_EQ(ecole.Demander("ouvrir " + base + " ECOLE"), "ok");
    ASSERT_EQ(serveur.Demander("ouvrir " + base + " WEB"), "ok");
    for (StationStatsInternet* s : {&ecole, &serveur}) ASSERT_EQ(s->Demander("debut 2026 9 1"), "ok");
    ASSERT_EQ(ecole.Demander("famille DUPONT A1"), "ok");
    ASSERT_EQ(ecole.Demander("famille MARTIN B2"), "ok");
    ASSERT_EQ(serveur.Demander("synchro"), "ok");
    EXPECT_EQ(ecole.Demander("chiffres 2 10"), "2 0 0/0 j p");

    // the server writes October's connections and page hits, and four records that do not hold
    for (const char* ordre : {"connexion 2 DUPONT 1 10 5,6", "connexion 2 MARTIN 1 10 6", "connexion 3 - 0 10 7",
                              "lectures 4 2 2026 10 5 3", "lectures 5 2 2026 10 6 1", "connexion 9 - 0 10 5",
                              "connexion 3 - 1 4 31", "lectures 200 2 2026 10 5 10", "lectures 4 2 2026 10 7 -5"})
        ASSERT_EQ(serveur.Demander(ordre), "ok") << ordre;
    EXPECT_EQ(serveur.Demander("traces"), "aucune") << "the server's own station writes unchecked";

    // the school's station, open all along, shows them once refreshed
    EXPECT_EQ(ecole.Demander("chiffres 2 10"), "2 0 0/0 j p") << "not taken in yet";
    ASSERT_EQ(ecole.Demander("synchro"), "ok");
    const std::string octobre = "2 2 3/1 j 5:1 6:2 p 4:75 5:25";
    EXPECT_EQ(ecole.Demander("chiffres 2 10"), octobre);
    EXPECT_EQ(ecole.Demander("chiffres 3 10"), "2 1 1/1 j 7:1 p");
    EXPECT_EQ(ecole.Demander("chiffres 3 4"), "2 1 0/0 j p") << "the 31st of April is no day";
    const std::string traces = ecole.Demander("traces");
    EXPECT_EQ(NombreDe(traces, "hors des chiffres"), 4) << traces;
    for (const char* motif : {"public 9", "jour inexistant au mois 4", "page 200", "lectures -5"})
        EXPECT_NE(traces.find(motif), std::string::npos) << motif << " in " << traces;

    // the server records another day of an account: the school follows after its next refresh
    ASSERT_EQ(serveur.Demander("jours 2 DUPONT 1 10 7"), "ok");
    ASSERT_EQ(ecole.Demander("synchro"), "ok");
    EXPECT_EQ(ecole.Demander("chiffres 2 10"), "2 2 4/2 j 5:1 6:2 7:1 p 4:75 5:25");

    // a third station reads the same from the tables' files, with the same checks
    StationStatsInternet troisieme;
    ASSERT_EQ(troisieme.Demander("ouvrir " + base + " C"), "ok");
    ASSERT_EQ(troisieme.Demander("debut 2026 9 1"), "ok");
    EXPECT_EQ(troisieme.Demander("chiffres 2 10"), "2 2 4/2 j 5:1 6:2 7:1 p 4:75 5:25");
    EXPECT_EQ(NombreDe(troisieme.Demander("traces"), "hors des chiffres"), 4);
}

} // namespace
