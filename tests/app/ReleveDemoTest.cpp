// The transcripts page of the marks tab in the real main window on the demonstration base: the
// transcripts sheet docked with the transcript of a pupil first, then the templates page by its
// button, listing the base's templates.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "FenetreDemoEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListe.h"
#include "dialogs/PanelEleves.h"
#include "marks/releves/EcnAffReleve.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "marks/releves/EcnMaquetteReleve.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "tables/notes/TvlMaquetteReleve.h"

namespace tvl {
namespace {

class ReleveDemo : public essai_demo::FenetreSurDemo {};

TEST_F(ReleveDemo, LaPageDesRelevesDeLOngletDesNotes) {
    // the supervisor, in modification mode: the transcripts consulted, their templates changed (an
    // administrator's right)
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1100, 760));
    SelectionnerOnglet(kOngletNotes, 4, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(OngletCourant, kOngletNotes);
    ASSERT_NE(OngletNotes(), nullptr);
    EXPECT_EQ(OngletNotes()->currentIndex(), 4);
    ASSERT_NE(FicheAffichageSaisieReleve, nullptr) << "the transcripts sheet is docked in the page";
    EXPECT_EQ(PageReleveCourante, kPageReleveEleve);
    ASSERT_NE(FicheAffichageReleve, nullptr);
    EXPECT_TRUE(FicheAffichageReleve->PanelReleveDeNotes->isVisible());
    EXPECT_EQ(VueRessourceCourante, kVueRessourceClasses) << "the classes beside the transcript";
    EXPECT_TRUE(PanelElevesSelectionAffiche) << "and their pupils";
    // a class, then its first pupil, picked with the mouse: his transcript shows
    ASSERT_NE(FicheListeClasses(), nullptr);
    QListWidget* classes = FicheListeClasses()->Liste;
    ASSERT_GT(classes->count(), 0);
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, classes->visualItemRect(classes->item(0)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(essai_demo::CliquerPremierEleveSelection());
    EXPECT_EQ(FicheAffichageReleve->PanelTitre->text().toStdString().rfind("Relevé de notes de ", 0), 0u)
        << FicheAffichageReleve->PanelTitre->text().toStdString();
    EXPECT_FALSE(FicheAffichageReleve->PanelGrille->isHidden());
    test::SauverImage(f, "releve-demo-eleve-administratif");

    QTest::mouseClick(FicheAffichageSaisieReleve->BtnAffListeParClasse, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageReleveCourante, kPageReleveServicesClasses);
    EXPECT_TRUE(ListeServicesSelectionAncree()) << "the service chooser beside the appraisals";
    EXPECT_FALSE(PanelElevesSelectionAffiche);
    test::SauverImage(f, "releve-demo-appreciations-administratif");

    QTest::mouseClick(FicheAffichageSaisieReleve->BtnAffMaquetteReleve, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageReleveCourante, kPageReleveMaquettes);
    ASSERT_NE(FicheMaquetteReleve, nullptr);
    EXPECT_TRUE(FicheMaquetteReleve->PanelModeles->isVisible());
    EXPECT_EQ(FicheMaquetteReleve->ListeModeles->RowCount() - FicheMaquetteReleve->ListeModeles->FixedRows(),
              int(MaquettesReleveNombre()));
    test::SauverImage(f, "releve-demo-maquettes-administratif");
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageReleveCourante, kPageReleveAucune);
}

} // namespace
} // namespace tvl
