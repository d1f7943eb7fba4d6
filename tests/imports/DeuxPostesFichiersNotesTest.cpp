// Two real stations of one copy of the demonstration base: the administrator's station merges a
// teacher's marks file while the school-life officer's station works beside it. The merge holds the
// base's bracket from its first record to its end: the other station's taking in of changes waits,
// and then finds the test and all its marks at once, never a part of them.
#if defined(TVL_STATION_FICHIERS_NOTES) && defined(TVL_BASE_DEMO)
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "ComptesEssai.h"
#include "stations/ProcessusStation.h"

namespace {

constexpr essai::CompteEssai kAdministrateurNotes{"ADN", "FUSION"};
constexpr essai::CompteEssai kVieScolaireNotes{"VSN", "VOIR"};

class PosteFichiersNotes : public tvl::test::ProcessusStation {
public:
    PosteFichiersNotes() : ProcessusStation(TVL_STATION_FICHIERS_NOTES) {}
    void Ouvrir(const essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
    }
    void Rejoindre(const essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("rejoindre " + base + " " + nom), "ok");
    }
};

class DeuxPostesFichiersNotes : public ::testing::Test {
protected:
    ::essai::ConnexionDonnees profils{std::vector<::essai::GroupeEssai>{{kAdministrateurNotes, "Direction", tvl::ngAdministration},
                                                                         {kVieScolaireNotes, "Vie scolaire", tvl::ngModification}}};
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
};

TEST_F(DeuxPostesFichiersNotes, LAutrePosteVoitLaFusionCommeUnSeulChangement) {
    const std::string notes = dossier.filePath("notes").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(notes)));
    PosteFichiersNotes a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurNotes, base, "POSTEA"));
    const std::string fichier = a.Demander("preparer " + notes);
    ASSERT_NE(fichier, "ko");
    const std::string devoirsA = a.Demander("devoirs"), notesA = a.Demander("notes");
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kVieScolaireNotes, base, "POSTEB"));
    const int devoirs = std::stoi(b.Demander("devoirs")), marques = std::stoi(b.Demander("notes"));
    EXPECT_EQ(std::to_string(devoirs), devoirsA) << "the entries of the file were given up on A";
    EXPECT_EQ(std::to_string(marques), notesA);

    a.Envoyer("fusionner " + fichier);
    const std::string verrou = a.Lire();
    ASSERT_EQ(verrou.substr(0, 7), "verrou ") << verrou;
    EXPECT_GE(std::stoi(verrou.substr(7)), 1) << "the merge holds the bracket";
    b.Envoyer("changements");
    EXPECT_EQ(b.Lire(1500), "(délai)") << "B took changes in while the merge was half-way";
    a.Envoyer("continuer");
    EXPECT_EQ(a.Lire(), "fin 0 0") << "merged, its bracket closed";
    EXPECT_EQ(b.Lire(), "ok");
    EXPECT_EQ(std::stoi(b.Demander("devoirs")), devoirs + 1);
    EXPECT_EQ(std::stoi(b.Demander("notes")), marques + 5) << "every mark of the test at once";
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    // a third station opened afterwards finds the same
    PosteFichiersNotes c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kVieScolaireNotes, base, "POSTEC"));
    EXPECT_EQ(std::stoi(c.Demander("devoirs")), devoirs + 1);
    EXPECT_EQ(std::stoi(c.Demander("notes")), marques + 5);
}

} // namespace
#endif
