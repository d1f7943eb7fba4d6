// Two real stations of one copy of the demonstration base, users made on the users screen logged in
// through the login window: on A an administrator (who opens a shared base only first) reaching the
// pages from the composition of the site, on B a secretary of a modification group, the settings
// window docked as the composition docks it. On the message body's style A presses bold; B, not
// refreshed, still shows it up and presses italic: its write takes A's change in first, so both bits
// stay and B's page shows them; A takes B's change in and shows italic. On the informative texts A
// publishes the first level; B shows it once it has taken the change in. On the first level's text A
// types one; B, not refreshed, types another: refused with a message, A's text kept and shown on B;
// typed again once up to date, it is written and A reads it. Pictures:
// styles-textes-deux-postes-*.png.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <optional>
#include <string>

#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

#ifdef TVL_STATION_STYLES_TEXTES_PUBLICATION

namespace {

constexpr ::essai::CompteEssai kAdministrateurStylesA{"SA", "POSTESA"};
constexpr ::essai::CompteEssai kSecretaireStylesB{"SB", "POSTESB"};

class PosteStylesTextesPublication : public tvl::test::ProcessusStation {
public:
    PosteStylesTextesPublication() : ProcessusStation(TVL_STATION_STYLES_TEXTES_PUBLICATION) {}
    void Connecter(const std::string& profils, const std::string& base, const ::essai::CompteEssai& compte, const std::string& nom) {
        ASSERT_EQ(Demander("connecter " + profils + " " + compte.Login + " " + compte.MotDePasse), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
    }
    // nom: the station, the user whose rights it shows, and when
    void Image(const char* nom) {
        EXPECT_EQ(Demander("image " + (essai::DossierArtefacts() + "/styles-textes-deux-postes-" + nom + ".png").toStdString()), "ok");
    }
};

class DeuxPostesStylesTextesPublication : public ::testing::Test {
protected:
    QTemporaryDir dossierProfils, dossier;
    std::string profils, base;
    std::optional<::essai::ConnexionDonnees> connexion;
    PosteStylesTextesPublication a, b;

    void SetUp() override {
        profils = dossierProfils.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
            profils, {{kAdministrateurStylesA, "Administrateur poste A"}, {kSecretaireStylesB, "Secretaire poste B", "Secretariat styles"}}));
        connexion.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        base = tvl::test::CopierBaseDemo(dossier);
        ASSERT_NO_FATAL_FAILURE(a.Connecter(profils, base, kAdministrateurStylesA, "POSTEA"));
        ASSERT_NO_FATAL_FAILURE(b.Connecter(profils, base, kSecretaireStylesB, "POSTEB"));
    }
    void TearDown() override {
        EXPECT_EQ(a.Demander("fermer"), "ok");
        EXPECT_EQ(b.Demander("fermer"), "ok");
    }
};

TEST_F(DeuxPostesStylesTextesPublication, GrasEtItaliqueSurDeuxPostesRestentTousDeux) {
    ASSERT_EQ(a.Demander("internet 8"), "ok");
    ASSERT_EQ(b.Demander("reglages 8"), "ok");
    ASSERT_EQ(a.Demander("style 1"), "ok");
    ASSERT_EQ(b.Demander("style 1"), "ok");
    const int avant = std::stoi(a.Demander("bits 1"));
    ASSERT_EQ(avant & 3, 0) << "the body starts neither bold nor italic";

    EXPECT_EQ(a.Demander("bouton BtnGrasTitre"), "1");
    EXPECT_EQ(std::stoi(a.Demander("bits 1")), avant | 1);
    a.Image("a-SA-administrateur-gras");

    // B has not taken A's change in
    EXPECT_EQ(b.Demander("enfonce BtnGrasTitre"), "0");
    EXPECT_EQ(b.Demander("bouton BtnItaliqueTitre"), "1");
    EXPECT_EQ(std::stoi(b.Demander("bits 1")), avant | 3) << "B's write took A's bold in: nothing lost";
    EXPECT_EQ(b.Demander("enfonce BtnGrasTitre"), "1") << "and B's page shows it";
    b.Image("b-SB-secretaire-fusion");

    EXPECT_EQ(a.Demander("enfonce BtnItaliqueTitre"), "0") << "not yet taken in";
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(std::stoi(a.Demander("bits 1")), avant | 3);
    EXPECT_EQ(a.Demander("enfonce BtnItaliqueTitre"), "1") << "A's page follows";
    EXPECT_EQ(a.Demander("enfonce BtnGrasTitre"), "1");
}

TEST_F(DeuxPostesStylesTextesPublication, NiveauPublieSurUnPosteLuSurLAutre) {
    ASSERT_EQ(a.Demander("internet 15"), "ok");
    ASSERT_EQ(b.Demander("reglages 15"), "ok");
    const std::string avant = a.Demander("publie");
    ASSERT_TRUE(avant == "0" || avant == "1") << avant;
    const std::string apres = avant == "1" ? "0" : "1";
    ASSERT_EQ(b.Demander("coche"), avant);

    EXPECT_EQ(a.Demander("cocher"), apres);
    EXPECT_EQ(a.Demander("publie"), apres);
    EXPECT_EQ(b.Demander("coche"), avant) << "not yet taken in";
    ASSERT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Demander("publie"), apres);
    EXPECT_EQ(b.Demander("coche"), apres) << "B's page follows";
    b.Image("b-SB-secretaire-texte-publie");
}

TEST_F(DeuxPostesStylesTextesPublication, TexteDUnNiveauEcritSurDeuxPostesSansPerte) {
    ASSERT_EQ(a.Demander("internet 15"), "ok");
    ASSERT_EQ(b.Demander("reglages 15"), "ok");
    const std::string avant = a.Demander("lu");
    ASSERT_EQ(b.Demander("affiche"), avant);
    a.Demander("messages");
    b.Demander("messages");

    ASSERT_EQ(a.Demander("texte Reunion des parents le 12"), "ok");
    EXPECT_EQ(a.Demander("lu"), "Reunion des parents le 12");

    // B, not refreshed, still shows the old text and types another over it: refused with a
    // message, A's text kept, and B's page shows what the base holds
    EXPECT_EQ(b.Demander("affiche"), avant) << "not yet taken in";
    ASSERT_EQ(b.Demander("texte Sortie au musee"), "ok");
    EXPECT_EQ(b.Demander("lu"), "Reunion des parents le 12") << "A's text not lost";
    EXPECT_GE(std::stoi(b.Demander("messages")), 1) << "B is told";
    EXPECT_EQ(b.Demander("affiche"), "Reunion des parents le 12");
    b.Image("b-SB-secretaire-texte-refuse");
    EXPECT_EQ(a.Demander("messages"), "0");

    // once up to date, B's text is written and A reads it
    ASSERT_EQ(b.Demander("texte Sortie au musee"), "ok");
    EXPECT_EQ(b.Demander("lu"), "Sortie au musee");
    ASSERT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("lu"), "Sortie au musee");
    EXPECT_EQ(a.Demander("affiche"), "Sortie au musee");
}

} // namespace

#endif
