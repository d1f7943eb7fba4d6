// The establishment's identity and letterhead changed on one station and read by another, each a
// real process: the address lines, the department cut by its setter and line 1 of the letterhead
// reach the base's files, and the other station finds them there.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "ComptesEssai.h"
#include "stations/ProcessusStation.h"

namespace {

TEST(EtablissementStations, IdentiteEtEnTeteLuesParUnAutrePoste) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    // each station logs in the supervisor of this profiles file
    ::essai::ConnexionDonnees profils;
    tvl::test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_EQ(a.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(a.Demander("creer " + chemin + " POSTEA"), "ok");
    // line 2 of the address typed first, then line 1 beside it
    EXPECT_EQ(a.Demander("champ 3 BP 12"), "vrai");
    EXPECT_EQ(a.Demander("champ 2 12 rue des Lilas"), "vrai");
    EXPECT_EQ(a.Demander("champ 7 Departement des Bouches-du-Rhone 13"), "vrai");
    EXPECT_EQ(a.Demander("champ 10 0491000003"), "vrai");
    EXPECT_EQ(a.Demander("champ 10 0491000003"), "faux");
    EXPECT_EQ(a.Demander("ligne1 COLLEGE JEAN MOULIN"), "ok");
    const std::string lu = "adresse=12 rue des Lilas" + std::string(24, ' ') +
                           "BP 12|departement=Departement des Bouches-du-Rho|fax=0491000003|ligne1=COLLEGE JEAN MOULIN";
    EXPECT_EQ(a.Demander("identite"), lu);

    tvl::test::ProcessusStation b(TVL_STATION_PARAMETRES);
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("identite"), lu);
    EXPECT_EQ(b.Demander("fermer"), "ok");

    // line 1 changed while the other station is away keeps the line 2 it had
    EXPECT_EQ(a.Demander("champ 2 3 place du Marche"), "vrai");
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("identite"), "adresse=3 place du Marche" + std::string(23, ' ') +
                                          "BP 12|departement=Departement des Bouches-du-Rho|fax=0491000003|ligne1=COLLEGE JEAN MOULIN");
    b.Envoyer("fin");
    a.Envoyer("fin");
}

} // namespace
