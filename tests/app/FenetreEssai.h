#pragma once
// The real main window for a screen test: messages answered OK, or No to a question; the rights the
// test gives set before the window is made; a new base left unnamed (the choice of its file is given
// up). The shell's registry, the rights and the hooks are put back as the modules left them.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "app/ApplicationTavelin.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "people/DonneeClasse.h"
#include "people/DonneeGroupe.h"
#include "platform/vcl/Forms.h"
#include "recordstore/NetQa.h"

namespace essai_coquille {

class FenetreEssai : public ::testing::Test {
public:
    essai::GardeCrochet<tvl::TRegistreCoquille> registre_{tvl::RegistreCoquille()};
    essai::GardeCrochet<tvl::AdministrationPourEcrans> droits_{tvl::AdministrationEcrans};
    essai::GardeCrochet<tvl::TProcAfficherMessage> messages_{tvl::ProcAfficherMessage};
    essai::GardeCrochet<tvl::CoquillePourDonnees> ouverture_{tvl::CoquilleDonnees};
    // the start-up in consultation stops the record-file layer's writing
    essai::GardeCrochet<bool> reseauInactif_{tvl::ReseauInactif};
    // the classes page reopens on the view left last, even on another base: the next test finds the list
    essai::GardeCrochet<int> affichageClasse_{tvl::DernierAffichageDonneeClasse};
    tvl::TEcranPrincipal* f = nullptr;

    // The program's start-up with that command line: the login window answered with that account,
    // then the access mode that the line and his group choose.
    static bool Demarrer(::essai::ConnexionEssai& connexion, ::essai::CompteEssai compte, const std::vector<std::string>& parametres) {
        return connexion.Connecter(compte, [&parametres] { return tvl::ConnecterEtChoisirModeAcces(parametres); });
    }

    void OuvrirFenetre(int largeur, int hauteur, const std::function<void()>& droits = {}) {
        using namespace tvl;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        if (droits) droits();
        CreerFenetrePrincipale();
        f = EcranPrincipal();
        f->SetBounds(0, 0, largeur, hauteur);
        f->show();
        TournerJusquAOisivete();
        CoquilleDonnees.ChoisirFichierEnregistrement = [](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>();
        };
    }
    // A new base made by File > New, named that path when its save asks for one.
    static void NouvelleBase(const std::string& chemin) {
        using namespace tvl;
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
        TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
    }
    void TearDown() override {
        using namespace tvl;
        // whatever the test left, the base goes without a question: a test stopped half-way must not
        // leave it open for its answers to keep, nor open for the tests after it
        if (BaseChargee()) FermerBase();
        EnregistrementObligatoire = false;
        if (f) LibererFenetrePrincipale();
        // the screens left to the next idle time
        LibererFichesOuvertes();
        // the groups page reopens on the view left last, even on another base: the next test finds the list
        ViderVueDonneeGroupe();
    }
    // A menu of the bar opened with the mouse.
    static QMenu* OuvrirMenu(const char* id) {
        QMenu* m = tvl::FicheMenus()->Menu(id);
        EXPECT_NE(m, nullptr) << id;
        if (!m) return nullptr;
        QMenuBar* barre = tvl::FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        EXPECT_TRUE(m->isVisible()) << id;
        return m;
    }
};

} // namespace essai_coquille
