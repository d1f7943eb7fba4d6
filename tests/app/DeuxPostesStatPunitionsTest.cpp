// Two real stations of one copy of the demonstration base, the secretary logged in on each: B enters
// a detention, and A's punishment statistics, computed again without A taking B's changes in by any
// other way, count it; so does a third station opening the base afterwards.
#ifdef TVL_STATION_PUNITIONS
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

namespace {

class PosteStatPunitions : public tvl::test::ProcessusStation {
public:
    PosteStatPunitions() : ProcessusStation(TVL_STATION_PUNITIONS) {}
    void Ouvrir(const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        const std::string semaine = Demander("semaine");
        ASSERT_EQ(Demander("jour " + semaine), "ok");
    }
    int Statistiques() { return std::stoi(Demander("statistiques")); }
};

TEST(DeuxPostesStatPunitions, UneRetenueSaisieSurBCompteeParAAuCalcul) {
    ::essai::ConnexionDonnees profils;
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    PosteStatPunitions a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB"));
    const int avant = a.Statistiques();
    EXPECT_EQ(b.Statistiques(), avant);

    std::istringstream reponse(b.Demander("preparer 1"));
    std::string ok;
    reponse >> ok;
    ASSERT_EQ(ok, "ok");
    EXPECT_EQ(b.Statistiques(), avant + 1);
    EXPECT_EQ(a.Statistiques(), avant + 1) << "B's detention counted at A's next computation";
    EXPECT_EQ(a.Demander("messages"), "0");
    EXPECT_EQ(b.Demander("messages"), "0");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");

    PosteStatPunitions relecture;
    ASSERT_NO_FATAL_FAILURE(relecture.Ouvrir(base, "POSTEC"));
    EXPECT_EQ(relecture.Statistiques(), avant + 1);
    relecture.Envoyer("fin");
    a.Envoyer("fin");
    b.Envoyer("fin");
}

} // namespace
#endif
