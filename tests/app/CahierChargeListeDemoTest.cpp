// The workload and the work given in the running program on the demonstration base follow the
// docked classes (groups) list: a click on another class refreshes the view for it; while the view
// is shown the list keeps one class alone selected, and it gets its multiple selection back when
// the view goes. Pictures: cahier-liste-<view>-<class>-superviseur.png.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "homework/AffCahierDeTexteRecapitulatif.h"
#include "homework/CahierDeTexte.h"
#include "homework/ChargeDeTravail.h"
#include "homework/EcranChargeDeTravail.h"
#include "homework/EcranTravailDonne.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/TravailDonne.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

class CahierChargeListeDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<PeriodeRecapCahierDeTexte> periode_{PeriodeRecapCDT};

    static void CliquerPage(int page) {
        TFicheCahierDeTexte* c = FicheCahierDeTexte();
        ASSERT_NE(c, nullptr);
        QTabBar* barre = c->OngletCahierDeTexte->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    static void CliquerVue(int vue) {
        TFicheAffCahierDeTexteRecapitulatif* c = FicheAffCahierDeTexteRecapitulatif();
        ASSERT_NE(c, nullptr);
        TVyxSpeedButton* b = c->Bouton(vue);
        ASSERT_TRUE(b->isVisible()) << vue;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(12, 12));
        essai_coquille::TournerJusquAOisivete();
    }
    // A click on that row of the list; the row's text.
    static std::string Cliquer(TFicheListeRessources* l, int ligne) {
        QListWidgetItem* item = l->Liste->item(ligne);
        QTest::mouseClick(l->Liste->viewport(), Qt::LeftButton, {}, l->Liste->visualItemRect(item).center());
        essai_coquille::TournerJusquAOisivete();
        return item->text().toStdString();
    }
    static std::string Texte(const std::string& cle) { return win::ToQString(TraduireCle(cle)).toStdString(); }
    void Photo(const std::string& nom) {
        f->grab().save(essai::DossierArtefacts() + "/cahier-liste-" + QString::fromStdString(nom) + "-superviseur.png", "PNG");
    }
    // The supervisor on the recap page, a school week of October, that view shown; two classes
    // left selected by another screen.
    void OuvrirVue(int vue) {
        if (!f) {
            ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
        }
        PeriodeRecapCDT = {};
        PeriodeRecapCDT.Semaines.Ajouter(7);
        ASSERT_TRUE(CliquerOnglet(kOngletCahierDeTexte));
        TFicheListeRessources* classes = FicheListeClasses();
        ASSERT_NE(classes, nullptr);
        ASSERT_GE(classes->Liste->count(), 5);
        classes->Selectionner({classes->Lignes[3], classes->Lignes[4]});
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierRecapitulatif));
        ASSERT_NO_FATAL_FAILURE(CliquerVue(vue));
    }
};

// The workload: the first of the two classes kept alone, in a single-selection list; clicks on 5A
// then 5B give each its title and its works; the entry page gives the multiple selection back.
TEST_F(CahierChargeListeDemo, LaChargeDeTravailSuitLaClasseCliquee) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueRecapChargeDeTravail));
    TFicheChargeDeTravailDesClasses* charge = FicheChargeDeTravailDesClasses();
    ASSERT_NE(charge, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_TRUE(classes->isVisible());
    EXPECT_EQ(classes->Liste->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(classes->Selection(), std::vector<uint32_t>{classes->Lignes[3]});
    EXPECT_EQ(ClasseChargeDeTravail, classes->Lignes[3]);
    auto titre = [&] { return win::ToQString(charge->Titre->Caption()).toStdString(); };
    const std::string pourClasse = Texte("EcnAffChargeDeTravailTitrePourClasse") + " ";
    for (int ligne : {4, 3}) {
        SCOPED_TRACE(ligne);
        const std::string nom = Cliquer(classes, ligne);
        EXPECT_EQ(ClasseChargeDeTravail, classes->Lignes[size_t(ligne)]);
        EXPECT_EQ(titre(), "  " + pourClasse + nom);
        EXPECT_EQ(classes->Selection().size(), 1u);
        Photo("charge-" + nom);
    }
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    EXPECT_EQ(classes->Liste->selectionMode(), QAbstractItemView::ExtendedSelection);
    // the view gone, a click on the list no longer rebuilds the workload
    const uint32_t avant = ClasseChargeDeTravail;
    Cliquer(classes, 4);
    EXPECT_EQ(ClasseChargeDeTravail, avant);
}

// The work given: the list holds the chosen teacher's classes; a click on each gives the recap that
// class's title and target; the groups list is followed once the combo shows it.
TEST_F(CahierChargeListeDemo, LeTravailDonneSuitLaClasseCliquee) {
    // a teacher of two classes or more, chosen in the teachers view
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    uint32_t professeur = 0;
    for (uint32_t p = 2; professeur == 0 && p <= StockageNombreRecords(UniteProfesseurs().Table()); ++p) {
        std::set<uint32_t> lieux;
        ParcourirCoursProfesseur(p, [&] {
            if (CoursCourant().Classe) lieux.insert(CoursCourant().Classe);
            return false;
        });
        if (lieux.size() >= 2) professeur = p;
    }
    ASSERT_NE(professeur, 0u);
    SelectionRessources[kVueRessourceProfesseurs].Remplacer(professeur);
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueRecapTravailDonne));
    ASSERT_EQ(ProfesseurRecapTravailDonne(), professeur);
    TFicheRecapitulatifCahierTexte* travail = FicheRecapitulatifCahierTexte();
    ASSERT_NE(travail, nullptr);
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_TRUE(classes->isVisible());
    EXPECT_EQ(classes->Liste->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_LE(classes->Selection().size(), 1u);
    ASSERT_GE(classes->Liste->count(), 2);
    auto titre = [&] { return win::ToQString(travail->LabelTitre->Caption()).toStdString(); };
    const std::string aLaClasse = Texte("EcnAffRecapitulatifCahierTexteTitreTravailDonn\xE9\xE0la") + " ";
    for (int ligne : {1, 0}) {
        SCOPED_TRACE(ligne);
        const std::string nom = Cliquer(classes, ligne);
        EXPECT_FALSE(CibleTravailDonneCDT.Groupes);
        EXPECT_EQ(CibleTravailDonneCDT.Numero, classes->Lignes[size_t(ligne)]);
        EXPECT_NE(titre().find(aLaClasse + nom), std::string::npos) << titre();
        Photo("travail-donne-" + nom);
    }
    // the notebook recap keeps one class too; the entry page gives the list its multiple selection back
    ASSERT_NO_FATAL_FAILURE(CliquerVue(kVueRecapCahier));
    EXPECT_EQ(classes->Liste->selectionMode(), QAbstractItemView::SingleSelection);
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageCahierSaisieParClasse));
    EXPECT_EQ(classes->Liste->selectionMode(), QAbstractItemView::ExtendedSelection);
}

} // namespace
} // namespace tvl
