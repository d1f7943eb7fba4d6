// The weekly notebook display of the classes' data screen and its control printout in the real main
// window on the demo base, as the administrator: the class clicked in the list, the display's button
// clicked, the week's courses listed under their day; Ctrl+P opens the control printout of the
// classes, whose selection previewed to a PDF carries the class's heading and the same courses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "CahierTexteControleEssai.h"
#include "FenetreDemoEssai.h"
#include "controls/EditionsPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "homework/AffCahierTexte.h"
#include "objectdb/Traduction.h"
#include "people/DonneeClasse.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpCahierTexte.h"
#include "tables/emploidutemps/ListeCoursCahier.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

class CahierTexteDemo : public essai_demo::FenetreSurDemo {};

TEST_F(CahierTexteDemo, AffichageClasseEtControle) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    ASSERT_NE(FicheListeClasses(), nullptr);
    QListWidget* classes = FicheListeClasses()->Liste;
    ASSERT_GE(classes->count(), 1);
    // the first class of the list with courses, and its first week that has some
    const std::vector<uint32_t> lignes = FicheListeClasses()->Lignes;
    const auto [rang, semaine] = essai_cahier::PremiereClasseAvecCours(lignes, 1);
    ASSERT_GT(semaine, 0) << "a demo class has courses";
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, classes->visualItemRect(classes->item(rang)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    const uint32_t classe = SelectionRessources[kVueRessourceClasses].Premier();
    ASSERT_EQ(classe, lignes[size_t(rang)]);
    TypeDomaineHebdomadaire avant{};
    avant.Ajouter(semaine > 1 ? semaine - 1 : semaine);
    DefinirSemaineListeCoursCahier(avant);

    ASSERT_NE(FicheDonneeClasse(), nullptr);
    QPushButton* bouton = FicheDonneeClasse()->Boutons[5];
    ASSERT_NE(bouton, nullptr);
    QTest::mouseClick(bouton, Qt::LeftButton, {}, QPoint(bouton->width() / 2, bouton->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    TFicheCahierTexte* vue = FicheCahierTexte();
    ASSERT_NE(vue, nullptr);
    ASSERT_TRUE(vue->isVisible());
    if (semaine > 1) {
        QTest::mouseClick(vue->BtnSemaineSuivante, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(TMethodesDomaine::PremiereSemaine(SemaineListeCoursCahier()), semaine);
    ASSERT_GT(vue->ListeCours->rowCount(), 1);
    const std::string nom = win::ToQString(LireEnregistrement<Classe>(classe)->Nom.Texte()).toStdString();
    const std::string titre = vue->LabelTitre->text().toStdString();
    EXPECT_NE(titre.find(nom), std::string::npos) << titre;
    const std::string matiere = vue->ListeCours->item(1, 1) ? vue->ListeCours->item(1, 1)->text().toStdString() : std::string();
    test::SauverImage(f, "cahier-texte-classe-demo-superviseur");

    ASSERT_TRUE(EditionsEcrans.LancerImpressionEcranCourant(true)) << "the display has its printout";
    ASSERT_EQ(essai_cahier::ControleCahierEnPdf(f, "impCahierTexteClasse", "cahier-texte-controle-demo-superviseur"), 1)
        << "Ctrl+P opens the control printout";
    EXPECT_TRUE(messages.empty()) << messages.front();
    const std::string texte = essai_cahier::TexteControle("cahier-texte-controle-demo-superviseur");
    EXPECT_NE(texte.find(win::ToQString(TraduireCle("EcnAffCahierTexteTitrePourClasse")).toStdString() + " " + nom), std::string::npos)
        << texte;
    if (!matiere.empty()) {
        EXPECT_NE(texte.find(matiere), std::string::npos) << matiere << "\n" << texte;
    }
}

} // namespace
} // namespace tvl
