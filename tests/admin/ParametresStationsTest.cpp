// A parameter changed on one station and read by another, each a real process: the setter and the
// order of the last date reach the base's files, and the other station finds them there; so does a
// calendar that this process writes outside any bracket as a station of the shared base.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "admin/parameters/Parametres.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/structure/CalendrierPeriodes.h"

namespace {

TEST(ParametresStations, UnModificateurLuParUnAutrePoste) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    // each station logs in the supervisor of this profiles file
    ::essai::ConnexionDonnees profils;
    tvl::test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_EQ(a.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(a.Demander("creer " + chemin + " POSTEA"), "ok");
    ASSERT_EQ(a.Demander("lire"), "nom=VELMAR premiere=46265 derniere=46628 annee=2026-2027");
    EXPECT_EQ(a.Demander("nom Coll\xE8ge Jean Moulin"), "vrai");
    EXPECT_EQ(a.Demander("nom Coll\xE8ge Jean Moulin"), "faux");
    EXPECT_EQ(a.Demander("derniere 46600"), "ok");

    tvl::test::ProcessusStation b(TVL_STATION_PARAMETRES);
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("lire"), "nom=Coll\xE8ge Jean Moulin premiere=46265 derniere=46600 annee=2026-2027");
    EXPECT_EQ(b.Demander("fermer"), "ok");

    // changed again while the other station is away: read at its next opening
    EXPECT_EQ(a.Demander("nom Lyc\xE9" "e Victor Hugo"), "vrai");
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("lire"), "nom=Lyc\xE9" "e Victor Hugo premiere=46265 derniere=46600 annee=2026-2027");
    b.Envoyer("fin");
    a.Envoyer("fin");
}

// The calendar written outside any bracket (as the year's bounds are adjusted) is written in one: the
// next change's bracket reads the header of the shared base again and keeps it, and the other
// station reads it from the files.
TEST(ParametresStations, UnCalendrierEcritHorsCrochetResteEtVaALAutrePoste) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    // each station, this one too, logs in the supervisor of this profiles file
    ::essai::ConnexionEssai connexion;
    tvl::test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_EQ(a.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(a.Demander("creer " + chemin + " POSTEA"), "ok");
    const std::string avant = a.Demander("calendrier");
    ASSERT_EQ(a.Demander("fermer"), "ok");
    double fin = 0;
    {
        ::essai::GardeCrochet<tvl::FichierBasePourDonnees> fichier(tvl::FichierBaseDonnees);
        tvl::InstallerCrochetsFichiers();
        tvl::test::PosteBasePartagee poste;
        poste.Ouvrir(chemin);
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        tvl::CalendrierBase c = tvl::LireCalendrier();
        ASSERT_EQ(avant, "notationfin=" + std::to_string(int(c.NotationFin)));
        fin = c.NotationFin - 30;
        c.NotationFin = fin;
        tvl::EcrireCalendrier(c);
        ASSERT_TRUE(tvl::parametres::ModifierNomEtablissement("Coll\xE8ge des Tilleuls"));
        EXPECT_EQ(tvl::LireCalendrier().NotationFin, fin);
    }
    tvl::test::ProcessusStation b(TVL_STATION_PARAMETRES);
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("calendrier"), "notationfin=" + std::to_string(int(fin)));
    EXPECT_EQ(b.Demander("lire").rfind("nom=Coll\xE8ge des Tilleuls premiere=", 0), 0u);
    b.Envoyer("fin");
    a.Envoyer("fin");
}

// The base's SMS service switched on at one station, both real processes of the shared base: the
// other reads it at its next bracket, and the base opened again has it on.
TEST(ParametresStations, ServiceSMSAllumeParUnPosteLuParLAutre) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    ::essai::ConnexionEssai connexion;
    tvl::test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_NO_FATAL_FAILURE(tvl::test::CreerBaseParSuperviseur(a, ::essai::OrdreConnexionStation(::essai::kSuperviseur), chemin));
    tvl::test::ProcessusStation b(TVL_STATION_PARAMETRES);
    for (tvl::test::ProcessusStation* s : {&a, &b}) ASSERT_EQ(s->Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    ASSERT_EQ(a.Demander("ouvrir " + chemin + " POSTEA"), "ok");
    ASSERT_EQ(b.Demander("station " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(a.Demander("servicesms"), "0") << "a new base has it off";
    EXPECT_EQ(b.Demander("servicesms"), "0");
    EXPECT_EQ(a.Demander("servicesms 1"), "vrai");
    EXPECT_EQ(a.Demander("servicesms 1"), "faux");
    EXPECT_EQ(b.Demander("rafraichir"), "ok");
    EXPECT_EQ(b.Demander("servicesms"), "1");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    for (tvl::test::ProcessusStation* s : {&a, &b}) s->Envoyer("fin");

    tvl::test::ProcessusStation c(TVL_STATION_PARAMETRES);
    ASSERT_EQ(c.Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    ASSERT_EQ(c.Demander("ouvrir " + chemin + " POSTEC"), "ok");
    EXPECT_EQ(c.Demander("servicesms"), "1");
    c.Envoyer("fin");
}

// The history display parameters written at one station, both real processes of the shared base:
// the other reads all sixteen bytes at its next bracket, and the base opened again has them.
TEST(ParametresStations, ParametresHistoriqueEcritsParUnPosteLusParLAutre) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    ::essai::ConnexionEssai connexion;
    tvl::test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_NO_FATAL_FAILURE(tvl::test::CreerBaseParSuperviseur(a, ::essai::OrdreConnexionStation(::essai::kSuperviseur), chemin));
    tvl::test::ProcessusStation b(TVL_STATION_PARAMETRES);
    for (tvl::test::ProcessusStation* s : {&a, &b}) ASSERT_EQ(s->Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    ASSERT_EQ(a.Demander("ouvrir " + chemin + " POSTEA"), "ok");
    ASSERT_EQ(b.Demander("station " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("histo"), "eleves=0 classes=0 professeurs=0 options=0000") << "a new base has chosen nothing";
    EXPECT_EQ(a.Demander("histo 3 2 5 0101"), "vrai");
    EXPECT_EQ(a.Demander("histo 3 2 5 0101"), "faux");
    EXPECT_EQ(b.Demander("rafraichir"), "ok");
    EXPECT_EQ(b.Demander("histo"), "eleves=3 classes=2 professeurs=5 options=0101");
    // the other way, one option and one count: the whole block follows
    EXPECT_EQ(b.Demander("histo 4 2 5 1101"), "vrai");
    EXPECT_EQ(a.Demander("rafraichir"), "ok");
    EXPECT_EQ(a.Demander("histo"), "eleves=4 classes=2 professeurs=5 options=1101");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    for (tvl::test::ProcessusStation* s : {&a, &b}) s->Envoyer("fin");

    tvl::test::ProcessusStation c(TVL_STATION_PARAMETRES);
    ASSERT_EQ(c.Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    ASSERT_EQ(c.Demander("ouvrir " + chemin + " POSTEC"), "ok");
    EXPECT_EQ(c.Demander("histo"), "eleves=4 classes=2 professeurs=5 options=1101");
    c.Envoyer("fin");
}

} // namespace
