// A consultation mode set up on the screen of one station of a shared base, read by another station
// run as a real process: what the screen stores on closing reaches the base's main file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "UtilisateursEssai.h"
#include "admin/consultation/ModesConsultation.h"
#include "controls/Ecran.h"
#include "controls/VclBtns.h"
#include "basefile/OuvertureBase.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/EssaiTables.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"

using namespace tvl;

TEST(ModesConsultationStations, UnModeLuParUnAutrePoste) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/Partagee.TVL";
    // each station, this one too, logs in the supervisor of this profiles file
    ::essai::ConnexionEssai connexion;
    test::ProcessusStation a(TVL_STATION_PARAMETRES);
    ASSERT_EQ(a.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(a.Demander("creer " + chemin + " POSTEA"), "ok");
    ASSERT_EQ(a.Demander("consultation"), "mode1= mode2= orientation1=1");
    // the supervisor leaves it: this process opens it in his place
    ASSERT_EQ(a.Demander("fermer"), "ok");

    {
        // the main file's header written at each bracket's end, as the program wires it
        ::essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
        InstallerCrochetsFichiers();
        test::PosteBasePartagee poste;
        poste.Ouvrir(chemin);
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        test::Repondeur<TFicheModeConsult> r([&](TFicheModeConsult* f) {
            auto& m = f->Modes[0];
            QTest::mouseClick(f->ButtonMode1, Qt::LeftButton, {}, QPoint(8, 8));
            m.EditPassword->setFocus();
            QTest::keyClicks(m.EditPassword, "visite");
            QTest::keyClick(m.EditPassword, Qt::Key_Return);
            m.EditConfirm->setFocus();
            QTest::keyClicks(m.EditConfirm, "visite");
            QTest::keyClick(m.EditConfirm, Qt::Key_Return);
            ASSERT_TRUE(f->Complet(0));
            QTest::mouseClick(m.CheckBoxOrientation, Qt::LeftButton, {}, QPoint(8, 8));
            QTest::keyClick(f, Qt::Key_Escape);
        });
        OuvrirModesConsultation();
        FinaliserModesConsultation();
        EXPECT_EQ(MotDePasseModeConsultation(0), "VISITE");
    }

    test::ProcessusStation b(TVL_STATION_PARAMETRES);
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + chemin + " POSTEB"), "ok");
    EXPECT_EQ(b.Demander("consultation"), "mode1=VISITE mode2= orientation1=0");
    b.Envoyer("fin");
    a.Envoyer("fin");
}
