// The letter counter drawn by two stations of a shared base at the same time, one of them a real
// process: every number is given once, the counter ends at the sum of what both drew, and the base
// reopened goes on from there.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "admin/parameters/Parametres.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/EssaiTables.h"

using namespace tvl;

namespace {

// Splits a station's answer into its integers, "41 43 44" giving {41, 43, 44}. Reading stops at
// the first word that is not a number, so an error text yields a short or empty list and the size
// check made on it fails.
std::vector<int> Nombres(const std::string& ligne) {
    std::vector<int> r;
    std::istringstream in(ligne);
    for (int n; in >> n;) r.push_back(n);
    return r;
}

TEST(NumeroCourrierStations, DeuxPostesNeDonnentJamaisLeMemeNumero) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    // the office on both stations
    ::essai::ConnexionEssai connexion;
    test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_NO_FATAL_FAILURE(test::CreerBaseParSuperviseur(a, ::essai::OrdreConnexionStation(::essai::kSuperviseur), chemin));

    ::essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    // Installed once the guard above holds the previous hooks, and before the base is opened
    // through them.
    InstallerCrochetsFichiers();
    test::PosteBasePartagee poste;
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    poste.Ouvrir(chemin);
    test::ProcessusStation b(TVL_STATION_PARAMETRES);
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");

    constexpr int kParPoste = 40;
    // Sent without waiting for the answer, so that b draws while the loop below draws here;
    // Demander would bring back all forty numbers first and nothing would overlap.
    b.Envoyer("tirer " + std::to_string(kParPoste));
    std::vector<int> ici;
    ici.reserve(kParPoste);
    for (int i = 0; i < kParPoste; ++i) ici.push_back(parametres::TirerNumeroCourrier());
    const std::vector<int> labas = Nombres(b.Lire());
    ASSERT_EQ(labas.size(), size_t(kParPoste));

    std::set<int> tous;
    // The cast gives both pointers one type, without which the list's element type cannot be
    // deduced.
    for (const std::vector<int>* v : {static_cast<const std::vector<int>*>(&ici), &labas})
        for (const int n : *v) {
            EXPECT_GT(n, 0);
            EXPECT_TRUE(tous.insert(n).second) << "number " << n << " given twice";
        }
    EXPECT_EQ(tous.size(), size_t(2 * kParPoste));
    // Eighty different numbers above 0 whose largest is 80 can only be 1 to 80.
    EXPECT_EQ(*tous.rbegin(), 2 * kParPoste) << "no number skipped";
    b.Envoyer("fin");
    poste.Fermer();

    // A station that drew nothing before: the 80 it answers comes from the base, and its own draw
    // goes on with 81.
    test::ProcessusStation c(TVL_STATION_PARAMETRES);
    ASSERT_EQ(c.Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    ASSERT_EQ(c.Demander("ouvrir " + chemin + " POSTEC"), "ok");
    EXPECT_EQ(c.Demander("numero"), std::to_string(2 * kParPoste));
    EXPECT_EQ(c.Demander("tirer 1"), std::to_string(2 * kParPoste + 1));
    c.Envoyer("fin");
}

} // namespace
