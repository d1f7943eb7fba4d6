// Two real stations of one copy of the demonstration base, the secretary logged in on each through
// the login window: both show the roll call of the French lesson (ident 101, Monday at eight) and
// tick "Appel termine" with the mouse, the second from a screen built before the first ticked and
// never refreshed. Neither tick may undo or drop the other: each station, once it took the other's
// changes in, and a third one opening the base afterwards read every week ticked as called.
#ifdef TVL_STATION_APPEL
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

namespace {

constexpr int kIdentFrancais = 101;
constexpr int kProfesseurFrancais = 2;

class PosteAppel : public tvl::test::ProcessusStation {
public:
    PosteAppel() : ProcessusStation(TVL_STATION_APPEL) {}
    // Logged in and on the shared base under that station name.
    void Ouvrir(const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
    }
    // The roll call of the French lesson on Monday of that week, the box as it then shows.
    std::string SurLeCours(int semaine) {
        EXPECT_EQ(Demander("jour " + std::to_string(semaine)), "ok");
        EXPECT_EQ(Demander("appel"), "ok");
        EXPECT_EQ(Demander("professeur " + std::to_string(kProfesseurFrancais)), "ok");
        EXPECT_EQ(Demander("cours " + std::to_string(kIdentFrancais)), "ok");
        return Demander("case");
    }
    std::string Appele(int semaine) { return Demander("appele " + std::to_string(kIdentFrancais) + " " + std::to_string(semaine)); }
};

TEST(DeuxPostesAppel, AppelTermineCocheSurDeuxPostesSansActualiser) {
    struct Cas {
        const char* nom;
        int decalageB;  // B's week after A's
    };
    const Cas cas[] = {
        {"same week", 0},
        // B's stale copy of the lesson lacks A's week: writing it back whole would drop it
        {"next week", 1},
    };
    ::essai::ConnexionDonnees profils;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const std::string base = tvl::test::CopierBaseDemo(dossier);
        PosteAppel a, b;
        ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA"));
        const int semaine = std::stoi(a.Demander("semaine"));
        ASSERT_GT(semaine, 0);
        const int semaineB = semaine + c.decalageB;
        ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB"));
        // both screens on the lesson before either ticks: unticked, enabled for the secretary
        EXPECT_EQ(a.SurLeCours(semaine), "0 1");
        EXPECT_EQ(b.SurLeCours(semaineB), "0 1");

        EXPECT_EQ(a.Demander("cocher"), "ok 1 1");
        EXPECT_EQ(b.Demander("cocher"), "ok 1 1") << "B's tick, from a screen that never saw A's";
        for (PosteAppel* p : {&a, &b}) {
            EXPECT_EQ(p->Demander("synchro"), "ok");
            EXPECT_EQ(p->Appele(semaine), "1");
            EXPECT_EQ(p->Appele(semaineB), "1");
            EXPECT_EQ(p->Appele(semaineB + 1), "0") << "no other week";
        }
        EXPECT_EQ(a.Demander("fermer"), "ok");
        EXPECT_EQ(b.Demander("fermer"), "ok");

        PosteAppel relecture;
        ASSERT_NO_FATAL_FAILURE(relecture.Ouvrir(base, "POSTEC"));
        EXPECT_EQ(relecture.Appele(semaine), "1");
        EXPECT_EQ(relecture.Appele(semaineB), "1");
        // the screen shows it as the base holds it
        EXPECT_EQ(relecture.SurLeCours(semaine), "1 1");
        relecture.Envoyer("fin");
        a.Envoyer("fin");
        b.Envoyer("fin");
    }
}

} // namespace
#endif
