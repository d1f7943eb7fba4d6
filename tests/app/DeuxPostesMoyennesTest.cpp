// Two real stations of one copy of the demonstration base, users made on the users screen logged in
// through the login window: on A an administrator (who opens a shared base only first), on B a
// secretary, both showing the averages table of 5A and 5B for the first term. A clicks the "1/2" box
// of the rounding up, greyed since the classes differ: both classes' links take the half point, A's
// general averages are rounded; B's, built before, follow once it takes A's changes in and
// refreshes. B's boxes are greyed out, its click changes no link. Both stations closed, each opened
// again reads the kind from the links. Pictures: moyennes-deux-postes-*.png.
#ifdef TVL_STATION_MOYENNES
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

namespace {

constexpr ::essai::CompteEssai kAdministrateurPostes{"AP", "POSTES"};
constexpr ::essai::CompteEssai kSecretairePostes{"SP", "BUREAU"};
constexpr uint32_t kTrimestre1Postes = 1;

class PosteMoyennes : public tvl::test::ProcessusStation {
public:
    PosteMoyennes() : ProcessusStation(TVL_STATION_MOYENNES) {}
    // That user logged in, on the shared base, the averages table of 5A and 5B for the first term.
    void Ouvrir(const std::string& profils, const std::string& base, const ::essai::CompteEssai& compte, const std::string& nom) {
        ASSERT_EQ(Demander("connecter " + profils + " " + compte.Login + " " + compte.MotDePasse), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        ASSERT_EQ(Demander("resultats"), "ok");
        ASSERT_EQ(Demander("periode " + std::to_string(kTrimestre1Postes)), "ok");
        ASSERT_EQ(Demander("classes 5A 5B"), "ok");
    }
    std::string Liens() { return Demander("liens " + std::to_string(kTrimestre1Postes) + " 5A 5B"); }
    // nom: the station, the user whose rights it shows, and when
    void Image(const char* nom) {
        EXPECT_EQ(Demander("image " + (essai::DossierArtefacts() + "/moyennes-deux-postes-" + nom + ".png").toStdString()), "ok");
    }
};

// "NOM A=12,34|NOM B=|NOM C=11,50" split into its general averages, the empty ones left out; false
// when one is not a number or none is there.
bool Valeurs(const std::string& generales, std::vector<double>& valeurs) {
    valeurs.clear();
    std::istringstream in(generales);
    for (std::string ligne; std::getline(in, ligne, '|');) {
        const size_t egal = ligne.find('=');
        if (egal == std::string::npos) return false;
        std::string v = ligne.substr(egal + 1);
        if (v.empty()) continue;
        for (char& c : v)
            if (c == ',') c = '.';
        try {
            valeurs.push_back(std::stod(v));
        } catch (...) {
            return false;
        }
    }
    return !valeurs.empty();
}

bool DemiPoint(double v) { return std::fabs(v * 2 - std::round(v * 2)) < 1e-6; }

TEST(DeuxPostesMoyennes, ArrondiDeDeuxClassesSuiviParLAutrePoste) {
    QTemporaryDir dossierProfils;
    const std::string profils = dossierProfils.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
        profils, {{kAdministrateurPostes, "Administrateur des postes"}, {kSecretairePostes, "Secretaire des postes", "Secretariat"}}));
    ::essai::ConnexionDonnees connexion(::essai::ConnexionDonnees::FichierExistant{profils});
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);

    {
        PosteMoyennes a, b;
        ASSERT_NO_FATAL_FAILURE(a.Ouvrir(profils, base, kAdministrateurPostes, "POSTEA"));
        ASSERT_NO_FATAL_FAILURE(b.Ouvrir(profils, base, kSecretairePostes, "POSTEB"));
        // the demonstration base rounds neither class: set 5A's to the point on A, so that the box is mixed
        ASSERT_EQ(a.Liens(), "5A=0 5B=0");
        ASSERT_EQ(a.Demander("arrondi 2"), "ok");
        EXPECT_EQ(a.Liens(), "5A=2 5B=2") << "a click sets both classes";
        ASSERT_EQ(a.Demander("classes 5A"), "ok");
        ASSERT_EQ(a.Demander("arrondi 2"), "ok");
        EXPECT_EQ(a.Liens(), "5A=0 5B=2") << "unchecked with 5A alone: 5A back to none";
        ASSERT_EQ(a.Demander("classes 5A 5B"), "ok");
        EXPECT_EQ(a.Demander("cases"), "1 0 1 0 0 0 0") << "5B to the point, 5A none: that box greyed";

        // B on 5A alone, its pupils' general averages as A computes them
        ASSERT_EQ(b.Demander("synchro"), "ok");
        ASSERT_EQ(b.Demander("classes 5A"), "ok");
        EXPECT_EQ(b.Demander("cases"), "0 0 0 0 0 0 0") << "a secretary: the boxes greyed out";
        ASSERT_EQ(a.Demander("classes 5A"), "ok");
        const std::string avant = b.Demander("generales");
        EXPECT_EQ(a.Demander("generales"), avant);
        std::vector<double> v;
        ASSERT_TRUE(Valeurs(avant, v)) << avant;
        bool horsDemiPoint = false;
        for (double x : v) horsDemiPoint = horsDemiPoint || !DemiPoint(x);
        ASSERT_TRUE(horsDemiPoint) << "some average of 5A the half point changes: " << avant;
        ASSERT_EQ(a.Demander("classes 5A 5B"), "ok");
        a.Image("a-administrateur-avant");

        // A: "1/2" up, from the greyed state, for both classes
        ASSERT_EQ(a.Demander("arrondi 1"), "ok");
        EXPECT_EQ(a.Demander("cases"), "1 2 0 0 0 0 0") << "one choice: the point's box unticked";
        EXPECT_EQ(a.Liens(), "5A=1 5B=1");
        const std::string comparaisonA = a.Demander("generales");
        a.Image("a-administrateur-apres");
        ASSERT_EQ(a.Demander("classes 5A"), "ok");
        const std::string apres = a.Demander("generales");
        ASSERT_TRUE(Valeurs(apres, v)) << apres;
        for (double x : v) EXPECT_TRUE(DemiPoint(x)) << apres;

        // B, built before, shows what it had until it takes the changes in
        EXPECT_EQ(b.Demander("generales"), avant);
        EXPECT_EQ(b.Liens(), "5A=0 5B=2");
        ASSERT_EQ(b.Demander("synchro"), "ok");
        EXPECT_EQ(b.Liens(), "5A=1 5B=1");
        EXPECT_EQ(b.Demander("generales"), apres) << "B's general averages follow A's rounding";
        b.Image("b-secretaire-5A-apres");
        ASSERT_EQ(b.Demander("classes 5A 5B"), "ok");
        EXPECT_EQ(b.Demander("cases"), "0 2 0 0 0 0 0");
        EXPECT_EQ(b.Demander("generales"), comparaisonA);
        // the secretary's click on the greyed-out box changes nothing
        ASSERT_EQ(b.Demander("arrondi 1"), "ok");
        EXPECT_EQ(b.Liens(), "5A=1 5B=1");
        EXPECT_EQ(b.Demander("cases"), "0 2 0 0 0 0 0");
        for (PosteMoyennes* s : {&a, &b}) {
            EXPECT_EQ(s->Demander("messages"), "0") << "nothing refused, nothing asked";
            EXPECT_EQ(s->Demander("fermer"), "ok");
            s->Envoyer("fin");
        }
    }

    // both stations opened again, the administrator first, read the kind from the links
    PosteMoyennes a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(profils, base, kAdministrateurPostes, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(profils, base, kSecretairePostes, "POSTEB"));
    for (PosteMoyennes* s : {&a, &b}) {
        SCOPED_TRACE(s == &a ? "A" : "B");
        EXPECT_EQ(s->Liens(), "5A=1 5B=1");
        EXPECT_EQ(s->Demander("cases"), std::string(s == &a ? "1" : "0") + " 2 0 0 0 0 0");
        ASSERT_EQ(s->Demander("classes 5A"), "ok");
        std::vector<double> v;
        const std::string generales = s->Demander("generales");
        ASSERT_TRUE(Valeurs(generales, v)) << generales;
        for (double x : v) EXPECT_TRUE(DemiPoint(x)) << generales;
    }
    a.Envoyer("fin");
    b.Envoyer("fin");
}

} // namespace
#endif
