#pragma once
// The real main window on a copy of the demonstration base, for the screens' tests: the rights the
// test grants (its pictures say so), the window's size, the messages kept and answered No or OK.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "people/FicheDonnees.h"
#include "platform/vcl/Forms.h"
#include "tables/notes/MoyennesEleves.h"

namespace tvl::essai_demo {

using AccesDroit = std::function<bool()> AdministrationPourEcrans::*;

class FenetreSurDemo : public ::testing::Test {
public:
    QTemporaryDir dossier;
    ::essai::GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    ::essai::GardeCrochet<AdministrationPourEcrans> droits_{AdministrationEcrans};
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    // the report-cards tab reopens on the view left last: the next test finds the program's own
    ::essai::GardeCrochet<int> vueBulletinMemorisee_{VueBulletinMemorisee};
    ::essai::GardeCrochet<int> vueBulletinCourante_{VueBulletinCourante};
    // the periods shown and the averages' mode, which the tests and the screens change
    GardeContexteCalcul contexte_;
    std::vector<std::string> messages;
    TEcranPrincipal* f = nullptr;

    // Granted rights, then the window at its size on the base's copy, opened as File > Open does.
    void Ouvrir(std::initializer_list<AccesDroit> droits, int largeur, int hauteur) {
        const QFileInfo demo(TVL_BASE_DEMO);
        ASSERT_TRUE(demo.exists()) << TVL_BASE_DEMO;
        int copies = 0;
        for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
            copies += QFile::copy(fi.absoluteFilePath(), dossier.filePath(fi.fileName()));
        ASSERT_GT(copies, 1);
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
        for (AccesDroit d : droits) AdministrationEcrans.*d = [] { return true; };
        CreerFenetrePrincipale();
        f = EcranPrincipal();
        f->SetBounds(0, 0, largeur, hauteur);
        f->show();
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(OuvrirBase(dossier.filePath(demo.fileName()).toStdString(), false));
        ASSERT_TRUE(BaseChargee());
        essai_coquille::TournerJusquAOisivete();
    }
    void TearDown() override {
        if (f) {
            if (BaseChargee()) FermerBaseApresConfirmation();
            LibererFenetrePrincipale();
        }
        LibererFichesOuvertes();
    }
    void Page(int page) {
        SelectionnerOnglet(kOngletDonnees, page, true);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(PageDonneesCourante(), page);
    }
};

} // namespace tvl::essai_demo
