// The base's SMS service, switched in the real main window by an administrator made on the users
// screen: the box beside the establishment's number ticked with the mouse in the settings, the base
// saved and opened again, the box read back ticked and the communication tab offering the SMS
// templates to a school-life user; unticked, the base saved and opened again, the tab offers the
// letter templates alone and no sent SMS.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <string>

#include "../controls/Ecran.h"
#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "ParametresFenetreEssai.h"
#include "SMSVieScolaireEssai.h"
#include "admin/parameters/Parametres.h"
#include "admin/settings/Etablissement.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/sms/AffichageModeles.h"
#include "controls/VclBtns.h"
#include "objectdb/Traduction.h"

namespace tvl::essai_demo {
namespace {

// The screen takes codes of two letters.
constexpr ::essai::CompteEssai kAdministrateurSMS{"AD", "SERVICE"};
constexpr ::essai::CompteEssai kVieScolaireSMS{"VS", "ABSENCES"};

class ServiceSMSDemo : public SMSVieScolaire {
protected:
    std::string profils;

    void OuvrirAdministrateur() {
        profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
            profils, {{kAdministrateurSMS, "Administrateur SMS"}, {kVieScolaireSMS, "Vie scolaire", "Vie scolaire"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurSMS));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 860));
        ASSERT_TRUE(EstAdministrateurEnModification());
    }
    // The base saved with File > Save, closed, and opened again by that user.
    void EnregistrerEtRouvrirPar(const ::essai::CompteEssai& compte) {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_FALSE(BaseModifiee());
        ASSERT_TRUE(FermerBaseApresConfirmation());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(connexion_->Connecter(compte));
        ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
    }
    // The establishment's tab of the settings opened from the menu; the box found ticked or not as
    // `avant` says, clicked, its picture taken, and found as the click left it.
    void CliquerCaseServiceSMS(bool avant, const char* image) {
        essai_coquille::ParametresFenetreEssai::ChoisirParametresDansLeMenu("CmdParametresEtablissement", [&](TFicheParamGeneraux* d) {
            ASSERT_NE(FicheParametreEtablissement, nullptr);
            QCheckBox* c = FicheParametreEtablissement->CheckServiceSMS;
            ASSERT_TRUE(c->isVisible());
            ASSERT_TRUE(c->isEnabled());
            EXPECT_EQ(c->isChecked(), avant) << "the box reads the base";
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
            essai_coquille::TournerJusquAOisivete();
            EXPECT_EQ(c->isChecked(), !avant);
            d->grab().save(essai::DossierArtefacts() + "/" + image, "PNG");
        });
        EXPECT_EQ(ActiviteSMS(), !avant);
    }
};

TEST_F(ServiceSMSDemo, AdministrateurAllumeEtEteintLeServiceBaseRelue) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    EXPECT_FALSE(ActiviteSMS()) << "a base written before the switch reads it off";
    ASSERT_NO_FATAL_FAILURE(CliquerCaseServiceSMS(false, "service-sms-allume-par-administrateur.png"));

    // the school-life user: the SMS templates beside the letters'
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrirPar(kVieScolaireSMS));
    EXPECT_TRUE(ActiviteSMS());
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_NE(OngletsCommunication(), nullptr);
    EXPECT_EQ(OngletsCommunication()->tabText(kPageCommunicationModeles).toStdString(), TraduireCle("EcnCourrierLettresEtSMSType"));
    EXPECT_TRUE(OngletsCommunication()->isTabVisible(kPageCommunicationSMSEnvoyes));
    TVyxSpeedButton* sms = BoutonPageModeles(kPageModelesSMS);
    ASSERT_NE(sms, nullptr);
    EXPECT_TRUE(sms->isVisible());
    QTest::mouseClick(sms, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageModelesCourante(), kPageModelesSMS);
    test::SauverImage(f, "service-sms-allume-modeles-vie-scolaire");

    // the administrator again: the box read back ticked, unticked
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrirPar(kAdministrateurSMS));
    ASSERT_NO_FATAL_FAILURE(CliquerCaseServiceSMS(true, "service-sms-eteint-par-administrateur.png"));
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrirPar(kVieScolaireSMS));
    EXPECT_FALSE(ActiviteSMS());
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_NE(OngletsCommunication(), nullptr);
    EXPECT_EQ(OngletsCommunication()->tabText(kPageCommunicationModeles).toStdString(), TraduireCle("EcnCourrierLettresTypes"));
    EXPECT_FALSE(OngletsCommunication()->isTabVisible(kPageCommunicationSMSEnvoyes));
    sms = BoutonPageModeles(kPageModelesSMS);
    EXPECT_TRUE(sms == nullptr || !sms->isVisible());
    test::SauverImage(f, "service-sms-eteint-modeles-vie-scolaire");
}

// A user who is no administrator sees the box and cannot change it.
TEST_F(ServiceSMSDemo, HorsAdministrateurLaCaseResteGrisee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrirPar(kVieScolaireSMS));
    ASSERT_FALSE(EstAdministrateurEnModification());
    TFicheParametreEtablissement fiche;
    EXPECT_FALSE(fiche.CheckServiceSMS->isEnabled());
    QTest::mouseClick(fiche.CheckServiceSMS, Qt::LeftButton, {}, QPoint(8, fiche.CheckServiceSMS->height() / 2));
    EXPECT_FALSE(fiche.CheckServiceSMS->isChecked());
    EXPECT_FALSE(ActiviteSMS());
}

} // namespace
} // namespace tvl::essai_demo
