// L'écran des données des groupes comme un utilisateur s'en sert : la liste des élèves du groupe
// d'abord, le bouton des informations des élèves qui pose le choix des élèves et la fiche
// d'identité, puis le retour à la liste ; un second ancrage et un retrait de trop ne font rien ;
// l'image dans build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "tables/TvlClasses.h"
#include "tables/TvlRelationClasseEleve.h"
#include "tables/TvlRelationGroupeEleve.h"
#include "tables/TvlCreationEleve.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "dialogs/InfosEleveClient.h"
#include "people/AffichageEleve.h"
#include "people/DonneeGroupe.h"
#include "people/DroitsDonnees.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/ConnexionEnseignant.h"
#include "tables/TvlGroupe.h"
#include "tables/EssaiTables.h"

namespace tvl {
namespace {

class DonneeGroupe : public ::testing::Test {
public:
    vcl::TForm fenetre;
    QWidget* hote = nullptr;

    void SetUp() override {
        ProfesseurConnecte = 0;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(GroupesCreer("Latin"));
        SelectionRessources[kVueRessourceGroupes].Remplacer(StockageNumeroRecordCourant(UniteGroupes().Table()));
        AdministrationDonnees.AutoriseAccesFicheEleve = [] { return true; };
        VueRessourceCourante = kVueRessourceGroupes;
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 900, 500);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 900, 500);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        DetacherDonneeGroupe();
        ViderVueDonneeGroupe();
        LibererFichesOuvertes();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        AdministrationDonnees = {};
        SelectionRessources.Reinitialiser();
    }
    static void Bouton(int vue) {
        QTest::mouseClick(FicheDonneeGroupe()->Boutons[vue], Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(DonneeGroupe, ListePuisInformationsDesEleves) {
    AttacherDonneeGroupe(hote);
    auto* f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueListeGroupe);
    EXPECT_TRUE(f->Boutons[kVueListeGroupe]->isChecked());
    ASSERT_NE(FicheAffichageEleve(), nullptr);
    EXPECT_TRUE(FicheAffichageEleve()->Ancree());
    // un second ancrage ne fait rien
    AttacherDonneeGroupe(hote);
    EXPECT_EQ(FicheDonneeGroupe(), f);

    ASSERT_TRUE(f->Boutons[kVueInfosElevesGroupe]->isVisibleTo(f));
    Bouton(kVueInfosElevesGroupe);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueInfosElevesGroupe);
    EXPECT_FALSE(FicheAffichageEleve()->Ancree());
    ASSERT_NE(FicheInfosEleveClient(), nullptr);
    EXPECT_TRUE(InfosEleveIdentAncree());
    EXPECT_TRUE(f->Boutons[kVueInfosElevesGroupe]->isChecked());
    EXPECT_FALSE(f->Boutons[kVueListeGroupe]->isChecked());
    test::SauverImage(&fenetre, "DonneeGroupe-InfosEleves");

    Bouton(kVueListeGroupe);
    EXPECT_EQ(FicheInfosEleveClient(), nullptr);
    EXPECT_FALSE(InfosEleveIdentAncree());
    EXPECT_TRUE(FicheAffichageEleve()->Ancree());

    // la vue courante revient au prochain ancrage ; un retrait de trop ne fait rien
    Bouton(kVueInfosElevesGroupe);
    DetacherDonneeGroupe();
    DetacherDonneeGroupe();
    EXPECT_EQ(FicheDonneeGroupe(), nullptr);
    EXPECT_EQ(FicheInfosEleveClient(), nullptr);
    AttacherDonneeGroupe(hote);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueInfosElevesGroupe);
    EXPECT_NE(FicheInfosEleveClient(), nullptr);
}

// Le trombinoscope du groupe : son bouton montre une cellule par élève du groupe, puis le retour à
// la liste le retire.
TEST_F(DonneeGroupe, TrombinoscopeDesElevesDuGroupe) {
    const uint32_t groupe = SelectionRessources[kVueRessourceGroupes].Premier();
    SelectionRessources.Genre = kVueRessourceGroupes; // the groups view shows, as when the page is reached
    ASSERT_TRUE(CreerClasse("4A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
    for (const char* nom : {"ARNAUD", "BERNARD", "CARON"}) {
        ASSERT_TRUE(CreerEleve(nom, "X", classe, 0));
        if (std::string(nom) != "BERNARD")
            ASSERT_TRUE(GroupeAjouterEleve(StockageNumeroRecordCourant(UniteEleves().Table()), groupe, debut, fin));
    }
    AttacherDonneeGroupe(hote);
    auto* f = FicheDonneeGroupe();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Boutons[kVueTrombinoscopeGroupe]->isVisibleTo(f));
    Bouton(kVueTrombinoscopeGroupe);
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueTrombinoscopeGroupe);
    ASSERT_TRUE(TrombinoscopeAncre());
    ASSERT_NE(FicheTrombinoscope(), nullptr);
    EXPECT_EQ(FicheTrombinoscope()->NombreCellules, 2) << "the group's two pupils, not the class's three";
    test::SauverImage(&fenetre, "DonneeGroupe-Trombinoscope");
    Bouton(kVueListeGroupe);
    EXPECT_FALSE(TrombinoscopeAncre());
}

} // namespace
} // namespace tvl
