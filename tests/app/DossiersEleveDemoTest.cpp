// The pupil-files tab of the pupil file reached in the running program on the demonstration base: the
// supervisor clicks the Latin group, its pupils' files, the first pupil, then the tab; the files view
// docks in the tab's panel with its counters and its creation row, the pupil's name in its title,
// and leaves when another tab is chosen. A user without access to the files has no such tab.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/OngletsVeto.h"
#include "controls/VclListeTriee.h"
#include "dialogs/PanelEleves.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {
namespace {

class DossiersEleveDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::ConnexionNotes connexion;

    TFicheAffichageInfosEleve* FicheDuLatin(uint32_t& eleve) {
        Page(kPageGroupes);
        TFicheListeRessources* groupes = FicheListeGroupes();
        if (!groupes) return nullptr;
        for (size_t i = 0; i < groupes->Lignes.size(); ++i) {
            const auto g = LireEnregistrement<Groupe>(groupes->Lignes[i]);
            if (!g || g->Nom.Texte() != "Latin 5e") continue;
            QListWidget* l = groupes->Liste;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(int(i))).center());
            essai_coquille::TournerJusquAOisivete();
        }
        if (!FicheDonneeGroupe()) return nullptr;
        QTest::mouseClick(FicheDonneeGroupe()->Boutons[kVueInfosElevesGroupe], Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        if (!FicheListeElevesSelection || !FicheAffichageInfosEleve()) return nullptr;
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        vcl::TRect r;
        l->RectangleCellule(0, l->Liste->FixedRows(), r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        eleve = SelectionRessources[kVueRessourceEleves].Nombre() == 1 ? SelectionRessources[kVueRessourceEleves].Premier() : 0;
        return FicheAffichageInfosEleve();
    }
    void CliquerOnglet(TFicheAffichageInfosEleve* fiche, int page) {
        QTabBar* barre = fiche->OngletInfosEleve->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    void Quitter(TFicheAffichageInfosEleve* fiche) {
        // the pupil file reopens on the tab it was left on: the identity, as the next test expects
        if (fiche && fiche->OngletVisible(kFicheIdentite)) CliquerOnglet(fiche, kFicheIdentite);
        if (FicheDonneeGroupe()) {
            QTest::mouseClick(FicheDonneeGroupe()->Boutons[kVueListeGroupe], Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        }
        SelectionnerOnglet(kOngletDonnees, 0, true);
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(DossiersEleveDemo, LOngletDesDossiersDansLaFicheEleve) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = FicheDuLatin(eleve);
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(eleve, 0u);
    ASSERT_TRUE(fiche->OngletVisible(kFicheSuivis));
    CliquerOnglet(fiche, kFicheSuivis);
    ASSERT_EQ(fiche->OngletInfosEleve->currentIndex(), kFicheSuivis);
    ASSERT_TRUE(DossiersEleveAffiche());
    TFicheAffichageInfosEleveDossier* v = FicheDossiersEleve();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->PanelInfosEleveDossier->parentWidget(), fiche->Panels[kFicheSuivis]);
    EXPECT_TRUE(v->PanelInfosEleveDossier->isVisible());
    EXPECT_TRUE(v->PanelRecapitulatif->isVisible());
    std::string nom;
    {
        TPositionSauvee position(UniteEleves().Table());
        if (StockageAllerAuRecord(UniteEleves().Table(), eleve)) FormaterNomEleveCourant(3, nom);
    }
    EXPECT_EQ(v->PanelTitreEleveDossier->Caption(), "   " + TraduireCle("EcnAffInfosEleveDossierDossierDe") + " " + nom);
    EXPECT_EQ(v->ListeDossierEleve->Liste->FixedRows(), 2) << "the supervisor may create files";
    test::SauverImage(f, "dossiers-eleve-demo-administrateur");
    Quitter(fiche);
    EXPECT_FALSE(DossiersEleveAffiche());
}

TEST_F(DossiersEleveDemo, SansLAccesAuxDossiersPasDOnglet) {
    ASSERT_TRUE(connexion.ConnecterSans({Droit::SBAccesSuiviAdministratif}));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = FicheDuLatin(eleve);
    ASSERT_NE(fiche, nullptr);
    EXPECT_FALSE(fiche->OngletVisible(kFicheSuivis));
    EXPECT_FALSE(DossiersEleveAffiche());
    Quitter(fiche);
}

} // namespace
} // namespace tvl
