// The pupils list with the dialogs behind it, as a user works it: the family column's title opens the
// menu of the pupils' families of the base, the family picked there titles the column; a double click
// in a pupil's cell opens the family chooser, and the sub-family ticked there is the pupil's in the
// base and in the cell. The base's activity parameters open or close the company and ENT-login
// columns in the column catalogue, and the list follows.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "dialogs/ChoixFamille.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFamilles.h"

namespace tvl {
namespace {

TVyxStringList* Grille() { return FicheListeEleves()->ListeEleves->Liste; }
int Colonne(const std::string& nom) { return Grille()->LirePositionAfficheeColonne(Grille()->LireNumeroColonne(nom)) - 1; }
QPoint CentreColonnesFamilles(TVyxCustomList* l, int col, int row) {
    vcl::TRect r;
    l->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

uint32_t Courant(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

class ListeElevesColonnesFamilles : public ::testing::Test {
public:
    QWidget fenetre;
    QWidget* hote = nullptr;
    std::vector<uint32_t> eleves;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    CoquillePourEcrans anciensLiens;
    // the ports as the rights module installs them, put back before the families are reset
    std::optional<essai::GardeCrochet<AdministrationPourEcrans>> administration_;
    // the supervisor: an administrator in modification creates families from the menu
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;

    void SetUp() override {
        ancienneDisposition = DispositionFenetrePrincipale;
        DispositionFenetrePrincipale = &disposition;
        anciensLiens = CoquilleEcrans;
        administration_.emplace(AdministrationEcrans);
        CoquilleEcrans.RedimensionnerVueCourante = [] {};
        ConstruireCatalogueColonnes();
        TraduireLibellesColonnes();
        InitialiserFamillesAffichees();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        // the orders of the sub-families and their links run here, as on a single station
        essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        OngletCourant = 1;
        ASSERT_TRUE(CreerClasse("6A"));
        for (const char* nom : {"BERNARD", "DUBOIS"}) {
            ASSERT_TRUE(CreerEleve(nom, "Anne", Courant(UniteClasses()), 39000));
            eleves.push_back(Courant(UniteEleves()));
        }
        auto* l = new QHBoxLayout(&fenetre);
        l->setContentsMargins(0, 0, 0, 0);
        hote = new QWidget(&fenetre);
        l->addWidget(hote);
        fenetre.resize(900, 260);
        RegistreCoquille().InitialiserVues();
        ASSERT_NE(FicheListeEleves(), nullptr);
    }
    void TearDown() override {
        Desactiver();
        RegistreCoquille().FermerVues();
        LibererFichesOuvertes();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        OngletCourant = 0;
        CoquilleEcrans = anciensLiens;
        administration_.reset();
        InitialiserFamillesAffichees();
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
        ConstruireCatalogueColonnes();
    }
    void Desactiver() {
        if (VueRessourceCourante != kVueRessourceEleves) return;
        RegistreCoquille().VueRessource(kVueRessourceEleves).Desactiver();
        VueRessourceCourante = 0;
    }
    void Activer() {
        Desactiver();
        VueRessourceCourante = kVueRessourceEleves;
        SelectionRessources.Genre = kVueRessourceEleves;
        fenetre.show();
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceEleves);
        v.Activer(hote, 0);
        v.Actualiser(0);
        QApplication::processEvents();
        v.Redimensionner();
        QApplication::processEvents();
    }
    LigneColonneListe Ligne(uint8_t genre, const std::string& nom) {
        TPositionSauvee p(CatalogueColonnesListes);
        EXPECT_TRUE(ChercherColonneListe(genre, nom)) << nom;
        return LigneCouranteColonnes();
    }
};

TEST_F(ListeElevesColonnesFamilles, MenuDesFamillesPuisSousFamilleDUnEleve) {
    ASSERT_TRUE(FamilleCreer(kFamilleEleves, "Sports"));
    ASSERT_TRUE(FamilleCreer(kFamilleEleves, "Options"));
    const uint32_t options = Courant(UniteFamilles());
    ASSERT_TRUE(SousFamilleCreer(options, "Latin"));
    const uint32_t latin = Courant(UniteSousFamilles());
    ASSERT_TRUE(SousFamilleCreer(options, "Grec"));
    ASSERT_TRUE(FamilleCreer(kFamilleClasses, "Niveaux"));
    ASSERT_TRUE(ModifierDrapeauxColonneListe(8, "ColEleveFamille", true, kColonneDisponible | kColonneAffichee | kColonneEditable));
    Activer();
    const int col = Colonne("ColEleveFamille");
    ASSERT_GE(col, 0);
    ASSERT_TRUE(Grille()->EstColonneNommeeAffichee("ColEleveFamille"));
    Grille()->EcrirePremiereColVisible(col); // the catalogue puts it far right: scrolled to
    QApplication::processEvents();

    // the title: the menu lists "Nouveau" and the pupils' families in label order; Options, by keyboard
    QStringList vus;
    {
        test::Repondeur<QMenu> r([&](QMenu* m) {
            for (QAction* a : m->actions()) vus << a->text();
            // a menu the gesture left open fails the test, then is closed
            QTimer::singleShot(5000, m, [m] {
                if (!m->isVisible()) return;
                ADD_FAILURE() << "menu still open five seconds after the scripted answer";
                m->close();
            });
            QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        });
        const QPoint titre = CentreColonnesFamilles(Grille(), col, 0);
        QTest::mousePress(Grille()->Client(), Qt::LeftButton, {}, titre);
        QTest::mouseRelease(Grille()->Client(), Qt::LeftButton, {}, titre);
        QApplication::processEvents();
    }
    EXPECT_EQ(vus, (QStringList{"Nouveau", "Options", "Sports"}));
    EXPECT_EQ(FamillesAffichees[kFamilleEleves], 1);
    std::string titre;
    RecupererTitreColonneFamille(titre);
    EXPECT_EQ(titre, "Options");

    // DUBOIS's cell: the chooser opens on him alone; Latin ticked and validated
    std::string legende;
    {
        test::Repondeur<TFicheListeChoixFamille> r([&](TFicheListeChoixFamille* f) {
            legende = f->Caption();
            ASSERT_EQ(f->Familles.size(), 2u);
            int ligneLatin = -1;
            for (size_t j = 0; j < f->SousFamilles[0].size(); ++j)
                if (f->SousFamilles[0][j] == latin) ligneLatin = int(j) + 1;
            ASSERT_GT(ligneLatin, 0);
            QTest::mouseClick(f->ListeChoixFamille->Client(), Qt::LeftButton, {}, CentreColonnesFamilles(f->ListeChoixFamille, 0, ligneLatin));
            test::SauverImage(f, "liste-eleves-choix-sous-famille");
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        QTest::mouseDClick(Grille()->Client(), Qt::LeftButton, {}, CentreColonnesFamilles(Grille(), col, Grille()->FixedRows() + 1));
        QApplication::processEvents();
    }
    EXPECT_NE(legende.find("DUBOIS"), std::string::npos) << legende;
    ASSERT_TRUE(RelationFamilleTrouver(options, eleves[1]));
    EXPECT_EQ(RelationFamilleCourante().SousFamille, latin);
    EXPECT_FALSE(RelationFamilleTrouver(options, eleves[0])) << "BERNARD untouched";
    std::string cellule;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[1]));
    LireColonneEleveFamille(cellule);
    EXPECT_EQ(cellule, "Latin");
    test::SauverImage(&fenetre, "liste-eleves-colonne-famille");
}

TEST_F(ListeElevesColonnesFamilles, ParametresDeLaBaseOuvrentEntrepriseEtENT) {
    struct Cas {
        bool entreprises, ent;
    } cas[] = {{false, true}, {true, false}};
    for (const Cas& c : cas) {
        AdministrationEcrans.ActiviteEntreprises = [c] { return c.entreprises; };
        AdministrationEcrans.ActiviteENT = [c] { return c.ent; };
        Activer();
        const uint8_t ouverte = kColonneDisponible | kColonneAffichee;
        EXPECT_EQ(Ligne(8, "ColEleveEntreprise").Drapeaux & ouverte, c.entreprises ? ouverte : 0) << c.entreprises;
        for (uint8_t genre : {uint8_t(8), uint8_t(9)})
            EXPECT_EQ(Ligne(genre, "ColEleveLoginENT").Drapeaux & ouverte, c.ent ? ouverte : 0) << int(genre);
        EXPECT_EQ(Grille()->EstColonneNommeeAffichee("ColEleveEntreprise"), c.entreprises);
        EXPECT_EQ(Grille()->EstColonneNommeeAffichee("ColEleveLoginENT"), c.ent);
    }
}

// The column chooser's apply keeps the coefficient-set column shown in the services tab, whatever
// the catalogue says of it.
TEST_F(ListeElevesColonnesFamilles, ChoixDesColonnesGardeLeJeuPresDesServices) {
    ASSERT_TRUE(ModifierDrapeauxColonneListe(8, "ColEleveJeuCoeff", false, kColonneAffichee));
    OngletCourant = 2;
    Activer();
    EXPECT_TRUE(Grille()->EstColonneNommeeAffichee("ColEleveJeuCoeff"));
    AppliquerCatalogueColonnesEleves();
    EXPECT_TRUE(Grille()->EstColonneNommeeAffichee("ColEleveJeuCoeff"));
    OngletCourant = 4;
    AppliquerCatalogueColonnesEleves();
    EXPECT_FALSE(Grille()->EstColonneNommeeAffichee("ColEleveJeuCoeff"));
}

} // namespace
} // namespace tvl
