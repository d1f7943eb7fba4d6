// Two real stations of one copy of the demonstration base, users made on the users screen logged in
// through the login window, both showing the absences and lateness settings page: on A an
// administrator (who opens a shared base only first) from the composition of the site, on B a
// secretary of a modification group, the settings window docked as the composition docks it. A unticks the lateness; B, not refreshed, still shows it ticked and
// unticks the exclusions: its write takes A's change in first, so both choices stay, and B's page
// then shows both. A takes B's change in and shows it. The client download's server typed on A
// reaches B's page the same way. Pictures: reglages-deux-postes-*.png.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <string>

#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

#ifdef TVL_STATION_REGLAGES_PUBLICATION

namespace {

constexpr ::essai::CompteEssai kAdministrateurReglagesA{"RA", "POSTEA"};
constexpr ::essai::CompteEssai kSecretaireReglagesB{"RB", "POSTEB"};

class PosteReglagesPublication : public tvl::test::ProcessusStation {
public:
    PosteReglagesPublication() : ProcessusStation(TVL_STATION_REGLAGES_PUBLICATION) {}
    // That user logged in, on the shared base, the absences page shown: from the composition for an
    // administrator, else in the settings window alone.
    void Ouvrir(const std::string& profils, const std::string& base, const ::essai::CompteEssai& compte, const std::string& nom,
                bool composition) {
        ASSERT_EQ(Demander("connecter " + profils + " " + compte.Login + " " + compte.MotDePasse), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        if (composition) {
            ASSERT_EQ(Demander("internet"), "ok");
            ASSERT_EQ(Demander("ligne 19"), "ok");
        } else {
            ASSERT_EQ(Demander("reglages 19"), "ok");
        }
        ASSERT_NE(Demander("case CheckBoxPublierAbsences"), "absente") << "the absences page shows";
    }
    std::string Option(const char* nom) { return Demander(std::string("option 19 ") + nom + " 0"); }
    // nom: the station, the user whose rights it shows, and when
    void Image(const char* nom) {
        EXPECT_EQ(Demander("image " + (essai::DossierArtefacts() + "/reglages-deux-postes-" + nom + ".png").toStdString()), "ok");
    }
};

// The two users typed on the users screen in a profiles file of their own, and a copy of the
// demonstration base for the two stations.
class DeuxPostesReglagesPublication : public ::testing::Test {
protected:
    void SetUp() override {
        profils = dossierProfils.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
            profils, {{kAdministrateurReglagesA, "Administrateur poste A"}, {kSecretaireReglagesB, "Secretaire poste B", "Secretariat web"}}));
        connexion.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        base = tvl::test::CopierBaseDemo(dossier);
    }

    QTemporaryDir dossierProfils;
    std::string profils;
    std::optional<::essai::ConnexionDonnees> connexion;
    QTemporaryDir dossier;
    std::string base;
};

TEST_F(DeuxPostesReglagesPublication, DeuxCasesCocheesSurDeuxPostesRestentToutesDeux) {
    PosteReglagesPublication a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(profils, base, kAdministrateurReglagesA, "POSTEA", true));
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(profils, base, kSecretaireReglagesB, "POSTEB", false));
    ASSERT_EQ(a.Option("PublierRetards"), "1");
    ASSERT_EQ(a.Option("PublierExclusions"), "1");

    EXPECT_EQ(a.Demander("cocher CheckBoxPublierRetards"), "0");
    EXPECT_EQ(a.Option("PublierRetards"), "0");
    a.Image("a-RA-administrateur-retards");

    // B has not taken A's change in
    EXPECT_EQ(b.Demander("case CheckBoxPublierRetards"), "1");
    EXPECT_EQ(b.Demander("cocher CheckBoxPublierExclusions"), "0");
    EXPECT_EQ(b.Option("PublierExclusions"), "0");
    EXPECT_EQ(b.Option("PublierRetards"), "0") << "B's write took A's change in: nothing lost";
    EXPECT_EQ(b.Demander("case CheckBoxPublierRetards"), "0") << "and B's page shows it";
    b.Image("b-RB-secretaire-fusion");

    EXPECT_EQ(a.Option("PublierExclusions"), "1") << "not yet taken in";
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Option("PublierExclusions"), "0");
    EXPECT_EQ(a.Demander("case CheckBoxPublierExclusions"), "0") << "A's page follows";
    EXPECT_EQ(a.Demander("case CheckBoxPublierRetards"), "0");
    a.Image("a-RA-administrateur-apres-synchro");
    ASSERT_EQ(a.Demander("fermer"), "ok");
    ASSERT_EQ(b.Demander("fermer"), "ok");
}

// The client download's server typed on A, from the teachers' composition, arrives on B's page at
// its next taking in; B, its field left as it was shown, changes tab without writing its older
// address over A's.
TEST_F(DeuxPostesReglagesPublication, LeServeurTapeSurUnPosteArriveSurLAutreSansEtreEcrase) {
    PosteReglagesPublication a, b;
    ASSERT_EQ(a.Demander("connecter " + profils + " " + kAdministrateurReglagesA.Login + " " + kAdministrateurReglagesA.MotDePasse), "ok");
    ASSERT_EQ(a.Demander("ouvrir " + base + " POSTEA"), "ok");
    ASSERT_EQ(a.Demander("internet-professeurs"), "ok");
    ASSERT_EQ(a.Demander("ligne-professeurs 33"), "ok");
    ASSERT_EQ(a.Demander("taper-adresse premier.college.fr"), "ok");
    ASSERT_EQ(a.Demander("ligne-professeurs 3"), "ok") << "another row, the field never left";
    ASSERT_EQ(a.Demander("chaine AdresseServeur"), "=premier.college.fr");

    ASSERT_EQ(b.Demander("connecter " + profils + " " + kSecretaireReglagesB.Login + " " + kSecretaireReglagesB.MotDePasse), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + base + " POSTEB"), "ok");
    ASSERT_EQ(b.Demander("professeurs 33"), "ok");
    ASSERT_EQ(b.Demander("champ-adresse"), "=premier.college.fr");

    ASSERT_EQ(a.Demander("ligne-professeurs 33"), "ok");
    ASSERT_EQ(a.Demander("taper-adresse second.college.fr"), "ok");
    ASSERT_EQ(a.Demander("ligne-professeurs 3"), "ok");
    EXPECT_EQ(a.Demander("chaine AdresseServeur"), "=second.college.fr");
    EXPECT_EQ(b.Demander("champ-adresse"), "=premier.college.fr") << "not yet taken in";

    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("chaine AdresseServeur"), "=second.college.fr");
    EXPECT_EQ(b.Demander("champ-adresse"), "=second.college.fr") << "B's page follows";
    b.Image("b-RB-secretaire-serveur-recu");
    ASSERT_EQ(b.Demander("onglet-professeurs 0"), "ok");
    EXPECT_EQ(b.Demander("chaine AdresseServeur"), "=second.college.fr") << "B wrote nothing older";
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("chaine AdresseServeur"), "=second.college.fr");
    ASSERT_EQ(a.Demander("fermer"), "ok");
    ASSERT_EQ(b.Demander("fermer"), "ok");
}

} // namespace

#endif
