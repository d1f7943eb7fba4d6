// Two real stations of one copy of the demonstration base, the secretary logged in on each through
// the login window, both showing the French teacher's week on the notebook's entry screen: a title
// typed on the first station's lesson is, once the second takes the changes in and refreshes, the
// entry that station reads and the icon its grid paints on the lesson's block. Pictures:
// cahier-deux-postes-secretaire-*.png.
#ifdef TVL_STATION_CAHIER
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "Artefacts.h"
#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

namespace {

constexpr int kIdentFrancaisPostes = 101;
constexpr int kProfesseurFrancaisPostes = 2;

class PosteCahier : public tvl::test::ProcessusStation {
public:
    PosteCahier() : ProcessusStation(TVL_STATION_CAHIER) {}
    // Logged in, on the shared base, the French teacher's lesson of that week chosen on the screen.
    void SurLeCours(const std::string& base, const std::string& nom, int& semaine) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        if (semaine == 0) semaine = std::stoi(Demander("semaine"));
        ASSERT_GT(semaine, 0);
        ASSERT_EQ(Demander("cahier"), "ok");
        ASSERT_EQ(Demander("professeur " + std::to_string(kProfesseurFrancaisPostes)), "ok");
        ASSERT_EQ(Demander("date " + std::to_string(semaine)), "ok");
        ASSERT_EQ(Demander("cours " + std::to_string(kIdentFrancaisPostes)), "ok");
    }
    std::string Bloc(const char* image) {
        return Demander("bloc " + std::to_string(kIdentFrancaisPostes) + " " +
                        (essai::DossierArtefacts() + "/cahier-deux-postes-secretaire-" + image + ".png").toStdString());
    }
    std::string Entree(int semaine) { return Demander("entree " + std::to_string(kIdentFrancaisPostes) + " " + std::to_string(semaine)); }
};

TEST(DeuxPostesCahier, LEntreeEcriteSurUnPosteApparaitSurLaGrilleDeLAutre) {
    ::essai::ConnexionDonnees profils;
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    PosteCahier a, b;
    int semaine = 0;
    ASSERT_NO_FATAL_FAILURE(a.SurLeCours(base, "POSTEA", semaine));
    ASSERT_NO_FATAL_FAILURE(b.SurLeCours(base, "POSTEB", semaine));
    const std::string sansEntree = b.Bloc("b-avant");
    ASSERT_NE(sansEntree, "ko");
    EXPECT_EQ(b.Entree(semaine), "-");

    EXPECT_EQ(a.Demander("titre Les adjectifs"), "ok");
    EXPECT_EQ(a.Entree(semaine), "Les adjectifs");
    const std::string ecritSurA = a.Bloc("a-apres");
    EXPECT_NE(ecritSurA, sansEntree) << "A's own grid shows the icon";

    EXPECT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Entree(semaine), "Les adjectifs");
    EXPECT_EQ(b.Demander("actualiser"), "ok");
    const std::string vuSurB = b.Bloc("b-apres");
    EXPECT_NE(vuSurB, sansEntree) << "B's grid paints the entry's icon";
    EXPECT_EQ(vuSurB, ecritSurA) << "both grids paint the block alike";

    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    a.Envoyer("fin");
    b.Envoyer("fin");
}

} // namespace
#endif
