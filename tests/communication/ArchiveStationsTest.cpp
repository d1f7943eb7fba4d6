// Two stations of a shared base, both real processes, list the pupils' letters sent: a letter
// deleted from the archive on the first is gone, record and file, from the second's archive once it
// has taken the first's changes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/OuvertureBase.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "controls/AdministrationPourEcrans.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {
namespace archivestations {

TEST(ArchiveStations, CourrierSupprimeSurUnPosteDisparuDeLAutre) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    ::essai::ConnexionEssai connexion;
    test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_NO_FATAL_FAILURE(test::CreerBaseParSuperviseur(a, ::essai::OrdreConnexionStation(::essai::kSuperviseur), chemin));
    ::essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    ::essai::GardeCrochet<AdministrationPourEcrans> ecrans(AdministrationEcrans);
    InstallerCrochetsFichiers();
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    std::string archive;
    {
        // a pupil and two letters sent to his family, each with its archived file
        test::PosteBasePartagee poste;
        poste.Ouvrir(chemin);
        ASSERT_TRUE(InitialiserDossiersCourrier());
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("MARTIN");
        e.Prenom.Affecter("Lea");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        const uint32_t eleve = NumeroCourant(UniteEleves());
        for (const char* nom : {"00000101.ACO", "00000102.ACO"}) {
            TTvlCourrier lettre(nullptr, true);
            lettre.Editeur()->setPlainText(QString::fromLatin1(nom));
            std::string n = nom;
            ASSERT_TRUE(lettre.Sauver(n, 12)) << lettre.DerniereErreur();
            ASSERT_TRUE(CreerCourrierEnvoyeEleve(eleve, 0, 1, nom));
        }
        archive = RepertoireArchive();
    }
    test::ProcessusStation b(TVL_STATION_PARAMETRES);
    for (test::ProcessusStation* s : {&a, &b}) ASSERT_EQ(s->Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
    ASSERT_EQ(a.Demander("ouvrir " + chemin + " POSTEA"), "ok");
    ASSERT_EQ(b.Demander("station " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("archive"), "fichiers=00000101.ACO 00000102.ACO");
    EXPECT_EQ(a.Demander("archive supprimer 00000101.ACO"), "ok");
    EXPECT_EQ(a.Demander("archive"), "fichiers=00000102.ACO");
    EXPECT_FALSE(QFile::exists(win::ToQString(archive + "00000101.ACO"))) << "the file went with its row";
    EXPECT_TRUE(QFile::exists(win::ToQString(archive + "00000102.ACO")));
    // the second station, its list rebuilt once it has the first's changes
    EXPECT_EQ(b.Demander("rafraichir"), "ok");
    EXPECT_EQ(b.Demander("archive"), "fichiers=00000102.ACO");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    for (test::ProcessusStation* s : {&a, &b}) s->Envoyer("fin");
}

} // namespace archivestations
} // namespace
} // namespace tvl
