// The customisation sheet of the report cards in the real main window on the demonstration base: the
// sheet shown to a user allowed to set the report cards up, a class chosen in the docked classes
// list with the mouse, a subject moved to the top with the arrow, then that class's cards printed
// in a direct run: pdftotext reads the subject first. Pictures taken with the rights to set up and
// to print the report cards only.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/bulletins/ParamImpListeBulletin.h"
#include "marks/perso/EcnPersoBulletin.h"
#include "marks/perso/LignesBulletin.h"
#include "people/ListesRessources.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/Stockage.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {
namespace {

class PersoBulletinsDemo : public essai_demo::FenetreSurDemo {};

TEST_F(PersoBulletinsDemo, MatiereMonteeEtBulletinImprime) {
    ::essai::GardeCrochet<TProcFenetrePatienter> patienter{ProcExecuterAvecFenetrePatienter};
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBModifParametrageBulletin, Droit::SBImpBull}, 1100, 760));
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsPersonnalisation, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheBulletins, nullptr);
    QTabWidget* feuilles = FicheBulletins->OngletBulletins;
    ASSERT_TRUE(feuilles->isTabVisible(kPageBulletinsPersonnalisation));
    if (feuilles->currentIndex() != kPageBulletinsPersonnalisation) {
        QTest::mouseClick(feuilles->tabBar(), Qt::LeftButton, {}, feuilles->tabBar()->tabRect(kPageBulletinsPersonnalisation).center());
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(feuilles->currentIndex(), kPageBulletinsPersonnalisation);
    TFichePersoBulletin* fiche = FichePersoBulletin();
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->PanelPrincipal->isVisible());
    // the sheet shown over the classes, the print command offers no report card
    EXPECT_EQ(VueRessourceCourante, int(kVueRessourceClasses));
    EXPECT_FALSE(TesterImpressionBulletins(0, true));
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    ASSERT_TRUE(classes->Liste->isVisible());
    // 6A, the sixth in name order
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(5)).center());
    essai_coquille::TournerJusquAOisivete();
    uint32_t classe = SelectionRessources[kVueRessourceClasses].Premier();
    std::string nom;
    LireNomClasse(classe, nom);
    ASSERT_EQ(nom, "6A");
    ASSERT_TRUE(fiche->ListePerso->isVisible());
    const uint32_t n = LignesBulletinNombre();
    ASSERT_GE(n, 3u);
    // The last line, clicked then moved up until it is first.
    ASSERT_TRUE(LignesBulletinAllerALigne(n));
    const std::string derniere = LibelleMatiereLigne();
    for (uint32_t p = n; p > 1; --p) {
        vcl::TRect r;
        fiche->ListePerso->RectangleCellule(0, static_cast<int>(p) + fiche->ListePerso->FixedRows() - 1, r);
        fiche->ListePerso->EcrirePremiereLigneVisible(std::max(fiche->ListePerso->FixedRows(), static_cast<int>(p) - 2));
        QApplication::processEvents();
        fiche->ListePerso->RectangleCellule(0, static_cast<int>(p) + fiche->ListePerso->FixedRows() - 1, r);
        QTest::mouseClick(fiche->ListePerso->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, r.Top + 5));
        QApplication::processEvents();
        ASSERT_TRUE(fiche->BtnFlecheHaut->isEnabled()) << p;
        QTest::mouseClick(fiche->BtnFlecheHaut, Qt::LeftButton);
        QApplication::processEvents();
    }
    ASSERT_TRUE(LignesBulletinAllerALigne(1));
    EXPECT_EQ(LibelleMatiereLigne(), derniere);
    fiche->ListePerso->EcrirePremiereLigneVisible(fiche->ListePerso->FixedRows());
    QApplication::processEvents();
    test::SauverImage(f, "PersoBulletinDemo6A");

    // The class's cards in a direct run, with the base's print settings: that subject first on the
    // first card.
    VyxPrinter().SetPrinterIndex(0);
    AffichagePeriodes.GenreAffiche = 1;
    ChoisirPeriodeCalcul(2, kPeriodeT1);
    ASSERT_TRUE(ImprimerBulletins(kModeImpressionDirecte, 0, 1, 0));
    EXPECT_GE(BilanBulletins.CopiesImprimees, 1);
    const std::string pdf = test::ImprimantesEssai::Fichier("Bureau");
    const std::string texte = test::Poppler("pdftotext", {"-layout", "-f", "1", "-l", "1", QString::fromStdString(pdf), "-"});
    // the subjects of the first card, top to bottom: the one moved comes before every other
    ASSERT_TRUE(LignesBulletinAllerALigne(2));
    const std::string deuxieme = LibelleMatiereLigne();
    const auto ici = texte.find(derniere), la = texte.find(deuxieme);
    ASSERT_NE(ici, std::string::npos) << derniere << "\n" << texte;
    ASSERT_NE(la, std::string::npos) << deuxieme << "\n" << texte;
    EXPECT_LT(ici, la) << texte;
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", QString::fromStdString(pdf),
                         ::essai::DossierArtefacts() + "/bulletins-demo-6A-perso"});
    p.waitForFinished(60000);
}

} // namespace
} // namespace tvl
