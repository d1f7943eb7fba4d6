#pragma once
// The real main window for a screen test: messages answered OK, or No to a question; the shell's
// registry filled again when a test before emptied it; the rights the test gives set before the
// window is made; a new base left unnamed (the choice of its file is given up). Everything is put
// back afterwards.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

#include "Boucle.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "platform/vcl/Forms.h"

namespace essai_coquille {

class FenetreEssai : public ::testing::Test {
public:
    tvl::TProcAfficherMessage ancien;
    tvl::CoquillePourDonnees ancienneOuverture;
    tvl::TEcranPrincipal* f = nullptr;

    void OuvrirFenetre(int largeur, int hauteur, const std::function<void()>& droits = {}) {
        using namespace tvl;
        ancien = ProcAfficherMessage;
        ancienneOuverture = CoquilleDonnees;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        if (!RegistreCoquille().Commande("CmdNouveau")) InitialiserFenetrePrincipale();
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
    void TearDown() override {
        using namespace tvl;
        if (f) {
            if (BaseChargee()) FermerBaseApresConfirmation();
            LibererFenetrePrincipale();
        }
        // the screens left to the next idle time
        LibererFichesOuvertes();
        CoquilleDonnees = ancienneOuverture;
        AdministrationEcrans = {};
        ProcAfficherMessage = ancien;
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
