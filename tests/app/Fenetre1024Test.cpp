// The main window at its default size, 1024 x 700, on a copy of the demonstration base: the texts of
// the subjects' list, of a pupil's file and of the base's history fit their places, and the file's
// right column its width. The pictures go to build/test-artifacts
// (fenetre-1024-*.png) to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QPushButton>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "app/FenetrePrincipale.h"
#include "app/FenetresBase.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "PageIdentiteEleve.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ListeMatieres.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/FicheDonnees.h"
#include "people/FicheServices.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/TvlInformationBase.h"
#include "tables/services/TvlMatieres.h"
#include "controls/AdministrationPourEcrans.h"

namespace tvl {
namespace {

// the supervisor, an administrator with every right
class Fenetre1024 : public essai_demo::FenetreSurDemo {
public:
    void SetUp() override {
        OuvrirSuperviseur(1024, 700);
    }
};

TEST_F(Fenetre1024, TextesEntiers) {
    // the subjects: every label whole in its column
    ASSERT_NO_FATAL_FAILURE(Page(kPageMatieres));
    ASSERT_NE(FicheListeMatieres(), nullptr);
    TVyxSortedStringList* l = FicheListeMatieres()->ListeMatieres;
    const int largeur = l->LireLargeurColonneNommee("ColMatiereLibelle");
    vcl::TCanvas& c = l->LireCanvasListe();
    TTableStockage* t = UniteMatieres().Table();
    int matieres = 0;
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
        const std::string libelle = MatiereCourante().Libelle.Texte();
        if (libelle.empty()) continue;
        ++matieres;
        EXPECT_LE(c.TextWidth(libelle) + 4, largeur) << libelle;
    }
    EXPECT_GE(matieres, 5);
    test::SauverImage(f, "fenetre-1024-matieres");

    // a pupil's file, shown by its button once he is picked
    ASSERT_TRUE(ClassesPositionnerSurNom("6A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("DUPONT-MOREAU", "Marie-Charlotte", classe, 39000));
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    ASSERT_NE(FicheListeEleves(), nullptr);
    TVyxSortedStringList* eleves = FicheListeEleves()->ListeEleves;
    vcl::TRect r;
    eleves->RectangleCellule(0, eleves->Liste->FixedRows(), r);
    QTest::mouseClick(eleves->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageDonneeEleve(), nullptr);
    QTest::mouseClick(FicheAffichageDonneeEleve()->BtnAfficherInfosEleves, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageInfosEleveIdent* fiche = essai_coquille::MontrerPageIdentiteEleve();
    ASSERT_NE(fiche, nullptr);
    // every caption of the file shown whole where it stands
    for (QLabel* legende : fiche->findChildren<QLabel*>()) {
        if (!legende->isVisible() || legende->text().isEmpty() || legende->wordWrap()) continue;
        const int besoin = QFontMetrics(legende->font()).horizontalAdvance(legende->text());
        EXPECT_LE(besoin, legende->contentsRect().width()) << legende->text().toStdString();
    }
    // the right column of the file within the width it is given: no field runs past its edge
    QWidget* vue = fiche->Defilement->viewport();
    for (QWidget* champ : std::initializer_list<QWidget*>{fiche->VyxPanelPhoto, fiche->ButtonSelectionPhoto, fiche->VyxPanelVille1,
                                                          fiche->VyxPanelEmail1}) {
        const QRect g(champ->mapTo(vue, QPoint(0, 0)), champ->size());
        EXPECT_LE(g.right(), vue->width()) << champ->objectName().toStdString();
    }
    // nor does the photo cover the fields beside it
    const auto place = [vue](QWidget* w) { return QRect(w->mapTo(vue, QPoint(0, 0)), w->size()); };
    for (QWidget* voisin : std::initializer_list<QWidget*>{fiche->VyxPanelPrenom3, fiche->CBNationalite, fiche->BtnNationalite,
                                                           fiche->VyxPanelNumeroNational})
        EXPECT_FALSE(place(fiche->VyxPanelPhoto).intersects(place(voisin))) << voisin->objectName().toStdString();
    test::SauverImage(f, "fenetre-1024-fiche-eleve");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The services tab: every column title whole (a narrow last column once cut "Volume horaire").
TEST_F(Fenetre1024, TitresDesServices) {
    constexpr int kOngletServices = 2;
    SelectionnerOnglet(kOngletServices, 0, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheServices(), nullptr);
    ASSERT_NE(FicheServices()->AffichageService, nullptr);
    QTableWidget* g = FicheServices()->AffichageService->Grille;
    ASSERT_GT(g->columnCount(), 0);
    const QFontMetrics m(g->horizontalHeader()->font());
    for (int c = 0; c < g->columnCount(); ++c) {
        const QString titre = g->horizontalHeaderItem(c)->text();
        EXPECT_LE(m.horizontalAdvance(titre) + 8, g->columnWidth(c)) << titre.toStdString();
    }
    test::SauverImage(f, "fenetre-1024-services");
}

// The base's history of operations shows each date whole beside its text.
TEST_F(Fenetre1024, DatesDeLHistorique) {
    ASSERT_TRUE(AjouterInformationBase(0, "Essai", 46372.5));  // 16/12/2026
    TFicheInformationBase fiche(f);
    fiche.show();
    essai_coquille::TournerJusquAOisivete();
    QTreeWidget* l = fiche.ListeOperations;
    ASSERT_GT(l->topLevelItemCount(), 0);
    const QFontMetrics m(l->font());
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QString date = l->topLevelItem(i)->text(0);
        EXPECT_LT(m.horizontalAdvance(date), l->columnWidth(0) - 4) << date.toStdString();
    }
    test::SauverImage(&fiche, "fenetre-1024-historique");
}

} // namespace
} // namespace tvl
