// Two real stations of one copy of the demonstration base, each showing the history purge and the
// former pupils' list: B, an administrator made on the users screen who opened the base, purges a
// year and brings a former pupil back; A, a user of a modification group who joined it, shows what
// it built until it takes the changes in, then follows. A, without refreshing, brings back a pupil
// B already brought back: nothing is lost or done twice, and A may not purge. B killed inside the
// purge of a whole year: A and a third station find the history whole. Pictures:
// historique-deux-postes-*.png.
#ifdef TVL_STATION_HISTORIQUE
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "stations/ProcessusStation.h"

namespace {

constexpr ::essai::CompteEssai kDirectionHistorique{"DH", "ARCHIVES"};
constexpr ::essai::CompteEssai kSecretariatHistorique{"SH", "ANNEES"};

class PosteHistorique : public tvl::test::ProcessusStation {
public:
    PosteHistorique() : ProcessusStation(TVL_STATION_HISTORIQUE) {}
    void Ouvrir(const ::essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
    }
    void Rejoindre(const ::essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("rejoindre " + base + " " + nom), "ok");
    }
    std::string Image(const char* nom) {
        return Demander("image " + (essai::DossierArtefacts() + "/historique-deux-postes-" + nom + ".png").toStdString());
    }
};

std::vector<std::string> Noms(const std::string& liste) {
    std::vector<std::string> v;
    std::istringstream in(liste);
    for (std::string m; std::getline(in, m, ',');) v.push_back(m);
    return v;
}

// The grid text with year 2005 taken out: its column, and the classes left without history.
std::string Sans2005(const std::string& grille) {
    const auto barre = grille.find('|');
    std::string annees = grille.substr(0, barre), classes, resultat;
    annees.erase(annees.find("2005,"), 5);
    std::istringstream in(grille.substr(barre + 1));
    for (std::string c; in >> c;) {
        std::string nom = c.substr(0, c.find(':') + 1), a = c.substr(c.find(':') + 1);
        std::erase(a, '5');
        if (!a.empty()) classes += (classes.empty() ? "" : " ") + nom + a;
    }
    return annees + "|" + classes;
}

class DeuxPostesHistorique : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    std::string base;
    std::optional<::essai::ConnexionDonnees> connexion;
    void SetUp() override {
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kDirectionHistorique, "Direction historique"},
                                                                 {kSecretariatHistorique, "Secretaire historique", "Secretariat historique"}}));
        connexion.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        base = tvl::test::CopierBaseDemo(dossier);
    }
};

TEST_F(DeuxPostesHistorique, BPurgeUneAnneeEtReintegreAsuitApresRafraichissement) {
    PosteHistorique b, a;
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(kDirectionHistorique, base, "POSTEB"));
    ASSERT_NO_FATAL_FAILURE(a.Rejoindre(kSecretariatHistorique, base, "POSTEA"));
    ASSERT_EQ(b.Demander("donner"), "ok");
    const std::vector<std::string> noms = Noms(b.Demander("premiers"));
    ASSERT_EQ(noms.size(), 3u);
    for (const std::string& n : noms) ASSERT_EQ(b.Demander("ancien " + n), "ok") << n;
    ASSERT_EQ(b.Demander("ecrans"), "ok");
    const std::string complete = b.Demander("grille");
    ASSERT_EQ(complete.substr(0, 15), "2004,2005,2006|") << complete;
    ASSERT_EQ(a.Demander("synchro"), "ok");
    ASSERT_EQ(a.Demander("ecrans"), "ok");
    EXPECT_EQ(a.Demander("grille"), complete);
    const std::string tous = noms[0] + "," + noms[1] + "," + noms[2];
    EXPECT_EQ(a.Demander("anciens"), tous);

    // B purges 2005 and brings the first former pupil back
    EXPECT_EQ(b.Demander("annee 2005"), "ok");
    EXPECT_EQ(b.Demander("grille"), Sans2005(complete));
    EXPECT_EQ(b.Demander("histoire"), Sans2005(complete));
    EXPECT_EQ(b.Demander("reintegrer " + noms[0]), "ok");
    EXPECT_EQ(b.Demander("anciens"), noms[1] + "," + noms[2]);
    EXPECT_EQ(b.Image("b-apres-purge"), "ok");
    EXPECT_EQ(a.Demander("grille"), complete) << "A's screens were built before B's changes";
    EXPECT_EQ(a.Demander("anciens"), tous);
    EXPECT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("grille"), Sans2005(complete)) << "A's grid follows once refreshed";
    EXPECT_EQ(a.Demander("anciens"), noms[1] + "," + noms[2]);
    EXPECT_EQ(a.Demander("statut " + noms[0]), "actuel");
    EXPECT_EQ(a.Image("a-apres-synchro"), "ok");

    // B brings the second back; A, not refreshed, asks for him too: he is back once, nobody lost
    EXPECT_EQ(b.Demander("reintegrer " + noms[1]), "ok");
    EXPECT_EQ(a.Demander("anciens"), noms[1] + "," + noms[2]);
    EXPECT_EQ(a.Demander("reintegrer " + noms[1]), "ok");
    EXPECT_EQ(a.Demander("anciens"), noms[2]);
    EXPECT_EQ(a.Demander("statut " + noms[1]), "actuel");
    EXPECT_EQ(a.Demander("statut " + noms[2]), "ancien");
    // the purge is the administrators': A's grid shows but takes no click
    EXPECT_EQ(a.Demander("annee 2004"), "ko");
    EXPECT_EQ(a.Demander("histoire"), Sans2005(complete));
    for (PosteHistorique* s : {&a, &b}) {
        SCOPED_TRACE(s == &a ? "A" : "B");
        EXPECT_EQ(s->Demander("synchro"), "ok");
        EXPECT_EQ(s->Demander("anciens"), noms[2]);
        EXPECT_EQ(s->Demander("grille"), Sans2005(complete));
    }
    EXPECT_EQ(a.Demander("messages"), "0") << "nothing refused, nothing asked";
    EXPECT_EQ(a.Image("a-fusion"), "ok");

    PosteHistorique c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kSecretariatHistorique, base, "POSTEC"));
    EXPECT_EQ(c.Demander("histoire"), Sans2005(complete));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Demander("statut " + noms[size_t(i)]), i < 2 ? "actuel" : "ancien") << noms[size_t(i)];
    c.Envoyer("fin");
    a.Envoyer("fin");
    b.Envoyer("fin");
}

// B killed inside the one bracket of a whole year's purge, after its first class: the other station
// goes on and finds every year, and so does a station joining afterwards.
TEST_F(DeuxPostesHistorique, UnPosteTueAuMilieuDUnePurgeLaisseToutLHistorique) {
    std::string complete;
    {
        PosteHistorique b, a;
        ASSERT_NO_FATAL_FAILURE(b.Ouvrir(kDirectionHistorique, base, "POSTEB"));
        ASSERT_NO_FATAL_FAILURE(a.Rejoindre(kSecretariatHistorique, base, "POSTEA"));
        ASSERT_EQ(b.Demander("donner"), "ok");
        complete = b.Demander("histoire");
        ASSERT_EQ(complete.substr(0, 15), "2004,2005,2006|") << complete;
        ASSERT_EQ(a.Demander("synchro"), "ok");
        ASSERT_EQ(a.Demander("histoire"), complete);
        b.Envoyer("bloquer 2005");
        const std::string verrou = b.Lire();
        ASSERT_EQ(verrou.substr(0, 7), "verrou ") << verrou;
        EXPECT_GE(std::stoi(verrou.substr(7)), 1) << "inside the bracket";
        b.Tuer();
        EXPECT_EQ(a.Demander("synchro"), "ok");
        EXPECT_EQ(a.Demander("histoire"), complete) << "nothing of the purge arrived";
        EXPECT_EQ(a.Demander("fermer"), "ok");
        a.Envoyer("fin");
    }
    PosteHistorique c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kSecretariatHistorique, base, "POSTEC"));
    EXPECT_EQ(c.Demander("histoire"), complete);
    c.Envoyer("fin");
}

} // namespace
#endif
