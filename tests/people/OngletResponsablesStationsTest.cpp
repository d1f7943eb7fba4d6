// Deux vraies stations d'une base partagée : le portable, l'e-mail et le mot de passe d'un
// responsable saisis dans l'onglet des responsables de ce processus sont lus par l'autre station,
// un processus à part.
#include <gtest/gtest.h>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "people/EssaiResponsables.h"
#include "people/pupils/guardians/EcnAffInfosEleveResp.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"

namespace tvl {
namespace {

// Ce que l'essai pose sur le programme est remis au démontage, même quand il s'arrête en route.
class OngletResponsablesDeuxStations : public ::testing::Test {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    QTemporaryDir dossier;
    test::PosteBasePartagee poste;
    std::vector<std::string> messages;
    QWidget fenetre;
    // le superviseur, avec les droits du programme : le mot de passe d'un responsable ne se saisit
    // qu'en administration
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;

    void TearDown() override {
        RetirerInfosEleveResp();
        LibererFichesOuvertes();
        poste.Fermer();
        SelectionRessources.Reinitialiser();
    }
};

TEST_F(OngletResponsablesDeuxStations, ResponsableSaisiVuParLAutreStation) {
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre(TVL_STATION_TABLES);
    ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");

    poste.Ouvrir(base);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
    };
    const essai::BaseResponsables b = essai::ConstruireBaseResponsables();
    ASSERT_NE(b.AutreFamille, 0u);

    fenetre.resize(900, 600);
    fenetre.show();
    SelectionRessources.Genre = kVueRessourceEleves;
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{b.Marie});
    DisposerInfosEleveResp(&fenetre);
    TFicheAffichageInfosEleveResp* f = FicheAffichageInfosEleveResp();
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();

    QLineEdit* portable = f->R[0].MaskPortable;
    QTest::mouseClick(portable, Qt::LeftButton);
    QTest::keyClick(portable, Qt::Key_Home);
    QTest::keyClicks(portable, "0687654321");
    QTest::keyClick(portable, Qt::Key_Return);
    QApplication::processEvents();
    {
        essai::Saisies s({{"anne@exemple.fr", Qt::Key_Return}});
        QTest::mouseClick(f->R[0].VyxPanelEmail, Qt::LeftButton);
        s.Attendre(1);
    }
    {
        essai::Saisies s({{" secret99 ", Qt::Key_Return}});
        QTest::mouseClick(f->R[0].VyxPanelMDP, Qt::LeftButton);
        s.Attendre(1);
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    test::SauverImage(&fenetre, "onglet-responsables-deux-stations-superviseur");

    ASSERT_EQ(autre.Demander("synchro"), "ok");
    const std::string vu = autre.Demander("responsable DURAND 1");
    EXPECT_EQ(vu.substr(0, vu.rfind('|')), "DURAND|0687654321|1|anne@exemple.fr|1|0") << vu;
    EXPECT_EQ(autre.Demander("mdp_resp DURAND 1 SECRET99"), "oui");
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
