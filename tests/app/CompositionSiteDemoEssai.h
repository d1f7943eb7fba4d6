#pragma once
// The main window on the demonstration base for a user made on the users screen, the way to a page
// of the Internet tab, the base saved, closed and opened again; for the web spaces' page: "Composition
// du site", a space's button, a click on a row's label.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListe.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "web/FichePublicationInternet.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {

// The pages chosen and the password question put back after the test.
class PageInternetDemoEssai : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};

    // The user typed on the users screen, logged in with that command line, the window at that size.
    void ConnecterCompteInternet(const essai_comptes::CompteALEcran& compte, const std::vector<std::string>& ligne, int largeur,
                                 int hauteur) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {compte}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(compte.Compte, [ligne] { return ConnecterEtChoisirModeAcces(ligne); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(largeur, hauteur));
    }
    // Internet tab, then a click on that page's tab.
    void OuvrirPageInternet(int page) {
        ASSERT_TRUE(CliquerOnglet(kOngletInternet));
        QTabWidget* o = OngletsNet();
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->isTabVisible(page)) << page;
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    void Rouvrir() {
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_FALSE(BaseModifiee());
        ASSERT_TRUE(FermerBaseApresConfirmation());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
        essai_coquille::TournerJusquAOisivete();
    }
};

class CompositionSiteDemoEssai : public PageInternetDemoEssai {
public:
    ~CompositionSiteDemoEssai() override {
        MasquerCompositionEspaceInternet();
        ChoisirEspaceComposition(kEspaceCompositionEtablissement);
    }
    // The administrator typed on the users screen, logged in with that command line.
    void OuvrirAdministrateurComposition(const ::essai::CompteEssai& compte, const char* nom, const std::vector<std::string>& ligne) {
        ASSERT_NO_FATAL_FAILURE(ConnecterCompteInternet({compte, nom}, ligne, 1280, 800));
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
    }
    // Internet tab, composition page, the space chosen with its button.
    void OuvrirEspaceComposition(int espace) {
        ASSERT_NO_FATAL_FAILURE(OuvrirPageInternet(kPageNetCompositionSiteProfesseur));
        TFicheAffichageCompositionEspaceInternet* c = FicheAffichageCompositionEspaceInternet();
        ASSERT_NE(c, nullptr);
        TVyxSpeedButton* b = espace == kEspaceCompositionProfesseurs ? c->BtnAffProfesseur : c->BtnAffParent;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(EspaceCompositionAffiche(), espace);
    }
    TVyxStringList* Grille() const { return f->findChild<TVyxStringList*>("ListeOngletSite"); }
    // A click on the label of the first row of that tab.
    void CliquerLigne(const CompositionWeb& c, uint32_t onglet) {
        TVyxStringList* g = Grille();
        ASSERT_NE(g, nullptr);
        int ligne = -1;
        for (size_t i = 0; i < c.Lignes.size() && ligne < 0; ++i)
            if (c.Lignes[i].Onglet == onglet) ligne = int(i) + g->FixedRows();
        ASSERT_GE(ligne, 0) << onglet;
        g->EcrirePremiereLigneVisible(std::max(g->FixedRows(), ligne - 3));
        QApplication::processEvents();
        vcl::TRect r;
        g->RectangleCellule(int(c.Colonnes.size()), ligne, r);
        QTest::mouseClick(g->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    void CliquerLigne(uint32_t onglet) { CliquerLigne(DonnerCompositionEtablissement(), onglet); }
    static void Cocher(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
};

} // namespace tvl::essai_demo
