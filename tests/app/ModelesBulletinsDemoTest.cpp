// The templates sheet of the report-cards tab in the real main window on the demonstration base,
// for an administrator in modification mode (the pictures' rights): a template created in the
// list, given to a class for the first trimester through the per-period view, both kept once the
// base is saved and opened again; each view's picture at two window sizes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../dialogs/RepondeurSaisie.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListe.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/modeles/EcnAffMaquetteBulletin.h"
#include "marks/modeles/EcnMaquettePeriode.h"
#include "marks/modeles/EcnModelesBulletins.h"
#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {
namespace {

class ModelesBulletinsDemo : public essai_demo::FenetreSurDemo {
protected:
    void OuvrirAdministrateur(int largeur, int hauteur) {
        ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(largeur, hauteur));
        SelectionnerOnglet(kOngletBulletins, kPageBulletinsMaquettes, true);
        essai_coquille::TournerJusquAOisivete();
    }
    static uint32_t MdModele(const std::string& nom) {
        uint32_t n = 0;
        ParcourirNumeros(UniteBulletins().Table(), [&] {
            if (BulletinCourant().Nom.Texte() == nom) n = StockageNumeroRecordCourant(UniteBulletins().Table());
            return n != 0;
        });
        return n;
    }
};

TEST_F(ModelesBulletinsDemo, CreeAffecteEtGardeAvecLaBase) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(1100, 760));
    ASSERT_NE(FicheAffichageMaquetteBulletin, nullptr);
    // the view left last by an earlier test may be the other one
    if (VueMaquettesCourante != 1) {
        QTest::mouseClick(FicheAffichageMaquetteBulletin->BtnAffModele, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_TRUE(ModelesBulletinsOuvert);
    TFicheAffichageModelesBulletins* e = FicheAffichageModelesBulletins;
    ASSERT_NE(e, nullptr);
    TVyxStringList* l = e->ListeModeles;
    {
        test::RepondeurSaisie saisies({"Conseil T1"});
        vcl::TRect r;
        l->RectangleCellule(0, 1, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    const uint32_t modele = MdModele("Conseil T1");
    ASSERT_NE(modele, 0u);
    test::SauverImage(f, "modeles-bulletins-demo-editeur-1100");

    // the per-period view: the first class, the first trimester's "+/-"
    ASSERT_NE(FicheAffichageMaquetteBulletin, nullptr);
    QTest::mouseClick(FicheAffichageMaquetteBulletin->BtnAffPerso, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageMaquettePeriode* g = FicheAffichageMaquettePeriode;
    ASSERT_NE(g, nullptr);
    ASSERT_FALSE(g->Donnees.Lignes.empty());
    ASSERT_FALSE(g->Donnees.Colonnes.empty());
    ASSERT_EQ(g->Donnees.Colonnes[0].Periode, kPeriodeT1);
    const uint32_t classe = g->Donnees.Lignes[0].Classe;
    QTableWidget* t = g->ListeMaquette;
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 0)).center());
    {
        test::Repondeur<TFicheAffectationMaquette> dlg([&](TFicheAffectationMaquette* d) {
            d->CBModeleBulletin->setCurrentIndex(d->CBModeleBulletin->findText("Conseil T1"));
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        QTest::mouseClick(g->Boutons[1], Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(classe, kPeriodeT1), modele);
    EXPECT_EQ(t->item(0, 1)->text().toStdString(), "Conseil T1");
    test::SauverImage(f, "modeles-bulletins-demo-par-periode-1100");

    // saved, closed, opened again
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    FermerBase();
    ASSERT_TRUE(OuvrirBase(dossier.filePath(QFileInfo(TVL_BASE_DEMO).fileName()).toStdString(), false));
    const uint32_t relu = MdModele("Conseil T1");
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(RecupererBulletinPeriodeDeClasse(classe, kPeriodeT1), relu);
}

// The two views in a larger window; the view left last comes back.
TEST_F(ModelesBulletinsDemo, VuesGrandeFenetre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur(1600, 1000));
    ASSERT_NE(FicheAffichageMaquetteBulletin, nullptr);
    if (VueMaquettesCourante != 1) {
        QTest::mouseClick(FicheAffichageMaquetteBulletin->BtnAffModele, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    test::SauverImage(f, "modeles-bulletins-demo-editeur-1600");
    QTest::mouseClick(FicheAffichageMaquetteBulletin->BtnAffPerso, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    test::SauverImage(f, "modeles-bulletins-demo-par-periode-1600");
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    SelectionnerOnglet(kOngletBulletins, kPageBulletinsMaquettes, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(VueMaquettesCourante, 2);
}

} // namespace
} // namespace tvl
