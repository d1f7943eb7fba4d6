// The groups data page in the real main window: a new base by the shell's command, the data tab on
// its groups page, a group clicked in the groups list, then the pupils button: the pupils' tabbed
// file for a user who may see it, the selection panel of the group's pupils on its left; a teacher
// who may not open pupil files gets the information page instead. Pictures in build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTableWidget>
#include <QToolButton>
#include <optional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "PageIdentiteEleve.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "ProfesseursEssai.h"
#include "GardeCrochet.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "dialogs/InfosEleveClient.h"
#include "dialogs/PanelEleves.h"
#include "people/AffichageEleve.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "schoollife/pupil/AbsencesElevesVS.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

class DonneeGroupeFenetre : public essai_coquille::FenetreEssai {
public:
    uint32_t groupe = 0, bernard = 0;
    // the users the tests log in
    ::essai::ConnexionEssai connexion_;

    void SetUp() override {
        // an office user, who may see the pupils' files
        ASSERT_TRUE(connexion_.Connecter(::essai::kSecretaire));
        OuvrirFenetre(1280, 760);
        ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
        // a school year, a class of three pupils, two of them in the Latin group
        CalendrierBase annee = LireCalendrier();
        annee.PremierJour = EncoderDate(2025, 9, 1);
        annee.DernierJour = EncoderDate(2026, 7, 4);
        EcrireCalendrier(annee);
        // the whole year shown, as the period chooser would
        AnneeScolaire(AffichagePeriodes.Selection.DateDebut, AffichagePeriodes.Selection.DateFin);
        ASSERT_TRUE(CreerClasse("4A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(GroupesCreer("Latin"));
        groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
        const double debut = PremiereDateAnneeRelations();
        for (const char* nom : {"ARNAUD", "BERNARD", "CARON"}) {
            ASSERT_TRUE(CreerEleve(nom, "Lou", classe, 0));
            if (std::string(nom) == "BERNARD") bernard = StockageNumeroRecordCourant(UniteEleves().Table());
            else
                ASSERT_TRUE(GroupeAjouterEleve(StockageNumeroRecordCourant(UniteEleves().Table()), groupe, debut, debut + 364));
        }
    }
    // The groups page of the data tab, the group clicked in the groups list.
    void OuvrirPageGroupes() {
        SelectionnerOnglet(kOngletDonnees, kPageGroupes, true);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(PageDonneesCourante(), kPageGroupes);
        ASSERT_EQ(VueRessourceCourante, kVueRessourceGroupes);
        ASSERT_NO_FATAL_FAILURE(Cliquer(groupe));
        ASSERT_NE(FicheDonneeGroupe(), nullptr);
        // the page reopens on the view left last, whichever test left it: the list clicked first
        if (VueDonneeGroupeCourante() != kVueListeGroupe) { ASSERT_NO_FATAL_FAILURE(Bouton(kVueListeGroupe)); }
    }
    // A click on a group in the groups list.
    void Cliquer(uint32_t g) {
        TFicheListeRessources* l = FicheListeGroupes();
        ASSERT_NE(l, nullptr);
        int ligne = -1;
        for (size_t i = 0; i < l->Lignes.size(); ++i)
            if (l->Lignes[i] == g) ligne = int(i);
        ASSERT_GE(ligne, 0);
        QListWidgetItem* item = l->Liste->item(ligne);
        QTest::mouseClick(l->Liste->viewport(), Qt::LeftButton, {}, l->Liste->visualItemRect(item).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(SelectionRessources[kVueRessourceGroupes].OrdreSelection(), std::vector<uint32_t>{g});
    }
    void Bouton(int vue) {
        ASSERT_NE(FicheDonneeGroupe(), nullptr);
        QToolButton* b = FicheDonneeGroupe()->Boutons[vue];
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    // The geometry of a widget in the main window's coordinates.
    QRect DansFenetre(QWidget* w) const { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); }
};

TEST_F(DonneeGroupeFenetre, LaFicheDesElevesAvecLeurChoixAGauche) {
    ASSERT_NO_FATAL_FAILURE(OuvrirPageGroupes());
    test::SauverImage(f, "DonneeGroupe-Fenetre-Liste");
    ASSERT_NO_FATAL_FAILURE(Bouton(kVueInfosElevesGroupe));
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueInfosElevesGroupe);
    TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
    ASSERT_NE(fiche, nullptr) << "the tabbed pupil file, not the information page";
    EXPECT_EQ(FicheInfosEleveClient(), nullptr);
    ASSERT_TRUE(FicheListeElevesSelection);
    TVyxPanel* panel = FicheListeElevesSelection->PanelElevesSelection;
    ASSERT_TRUE(panel->isVisible());
    // the group's two pupils in the panel
    EXPECT_EQ(FicheListeElevesSelection->ListeElevesSelection->Liste->RowCount() -
                  FicheListeElevesSelection->ListeElevesSelection->Liste->FixedRows(),
              2);
    const QRect page = DansFenetre(FicheDonneeGroupe()->PanelDonneeGroupe);
    const QRect choix = DansFenetre(panel), dossier = DansFenetre(fiche->PanelInfosEleve);
    EXPECT_TRUE(page.contains(choix)) << "the panel stays inside the page";
    EXPECT_TRUE(page.contains(dossier));
    EXPECT_LE(choix.left() - page.left(), 5);
    EXPECT_GE(choix.width(), 100);
    EXPECT_GE(choix.height(), page.height() / 2);
    EXPECT_LE(choix.right(), dossier.left()) << "the file on the right of the panel";
    EXPECT_GE(dossier.right(), page.right() - 10);
    // CARON, the second row, clicked in the panel: the file shows him
    TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
    vcl::TRect r;
    l->RectangleCellule(0, l->Liste->FixedRows() + 1, r);
    QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(essai_coquille::MontrerPageIdentiteEleve(), nullptr);
    EXPECT_EQ(FicheAffichageInfosEleveIdent()->VyxPanelNom->Caption(), "CARON");
    test::SauverImage(f, "DonneeGroupe-Fenetre-FicheEleve");

    // another group clicked in the list: the panel shows its one pupil
    ASSERT_TRUE(GroupesCreer("Grec"));
    const uint32_t grec = StockageNumeroRecordCourant(UniteGroupes().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), bernard));
    ASSERT_TRUE(GroupeAjouterEleve(bernard, grec, PremiereDateAnneeRelations(), PremiereDateAnneeRelations() + 364));
    ActualiserVueCourante(true, 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(Cliquer(grec));
    EXPECT_EQ(VueDonneeGroupeCourante(), kVueInfosElevesGroupe);
    ASSERT_TRUE(FicheListeElevesSelection);
    l = FicheListeElevesSelection->ListeElevesSelection;
    EXPECT_EQ(l->Liste->RowCount() - l->Liste->FixedRows(), 1);
    EXPECT_NE(FicheAffichageInfosEleve(), nullptr);

    // back to the list: the file and the panel leave; the list shows the Greek group's pupil, then
    // the Latin group's two after a click on it
    ASSERT_NO_FATAL_FAILURE(Bouton(kVueListeGroupe));
    EXPECT_EQ(FicheAffichageInfosEleve(), nullptr);
    EXPECT_FALSE(DialoguesEcrans.PanelElevesAncre());
    ASSERT_NE(FicheAffichageEleve(), nullptr);
    EXPECT_EQ(FicheAffichageEleve()->Liste->rowCount(), 1);
    ASSERT_NO_FATAL_FAILURE(Cliquer(groupe));
    EXPECT_EQ(FicheAffichageEleve()->Liste->rowCount(), 2);
}

// The pupil file's absences page shows the whole year for itself; left for the identity page, it gives
// the displays back the period the user had chosen, and the group's panel keeps its pupils.
TEST_F(DonneeGroupeFenetre, LaPageDesAbsencesDeLaFicheRendLaPeriodeChoisie) {
    const SelectionPeriode choisie = AffichagePeriodes.Selection;
    ASSERT_NO_FATAL_FAILURE(OuvrirPageGroupes());
    ASSERT_NO_FATAL_FAILURE(Bouton(kVueInfosElevesGroupe));
    TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->OngletVisible(kFicheAbsences));
    QTabBar* pages = fiche->OngletInfosEleve->tabBar();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(kFicheAbsences).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAbsencesElevesVS(), nullptr);
    ASSERT_NE(essai_coquille::MontrerPageIdentiteEleve(), nullptr);
    EXPECT_EQ(AffichagePeriodes.Selection.Genre, choisie.Genre);
    EXPECT_EQ(AffichagePeriodes.Selection.DateDebut, choisie.DateDebut);
    EXPECT_EQ(AffichagePeriodes.Selection.DateFin, choisie.DateFin);
    ActualiserVueCourante(true, 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FicheListeElevesSelection);
    TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
    EXPECT_EQ(l->Liste->RowCount() - l->Liste->FixedRows(), 2);
}

// A connected teacher whose profile keeps him from the pupil files gets the information page, its
// panel in the page's own slot too; the same teacher with the right gets the tabbed file.
TEST_F(DonneeGroupeFenetre, LeProfesseurSansLesFichesALaPageDesInformations) {
    // a teacher whose profile leaves out the pupils' files (its sixth teacher-mode right)
    ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
    const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(martin, "Sans les fiches", {}));
    // The teacher's entry, taken with a base open, closes it first: the teacher logs in below the
    // window over the base the test built, his rights read from his profile by the program's rights.
    ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(martin));
    ASSERT_NO_FATAL_FAILURE(OuvrirPageGroupes());
    ASSERT_TRUE(FicheDonneeGroupe()->Boutons[kVueInfosElevesGroupe]->isVisible());
    // a creation row's pupil left in the pupils list does not outlive the page's docking
    ASSERT_NE(FicheListeEleves(), nullptr);
    FicheListeEleves()->EleveCree = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_FALSE(EtatsListeElevesNuls());
    ASSERT_NO_FATAL_FAILURE(Bouton(kVueInfosElevesGroupe));
    EXPECT_TRUE(EtatsListeElevesNuls());
    EXPECT_EQ(FicheAffichageInfosEleve(), nullptr);
    TFicheAffichageInfosEleveClient* client = FicheInfosEleveClient();
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(FicheListeElevesSelection);
    TVyxPanel* panel = FicheListeElevesSelection->PanelElevesSelection;
    EXPECT_EQ(panel->parentWidget(), client->PanelSelection);
    EXPECT_EQ(panel->geometry(), client->PanelSelection->rect()) << "the panel fills its slot";
    EXPECT_GE(panel->width(), 100);
    TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
    vcl::TRect r;
    l->RectangleCellule(0, l->Liste->FixedRows(), r);
    QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageInfosEleveIdent(), nullptr);
    EXPECT_EQ(FicheAffichageInfosEleveIdent()->VyxPanelNom->Caption(), "ARNAUD");
    test::SauverImage(f, "DonneeGroupe-Fenetre-Professeur");

    ASSERT_NO_FATAL_FAILURE(Bouton(kVueListeGroupe));
    EXPECT_EQ(FicheInfosEleveClient(), nullptr);
    ASSERT_TRUE(::essai::DonnerProfilProfesseur(martin, "Avec les fiches", {5}));
    ASSERT_NO_FATAL_FAILURE(Bouton(kVueInfosElevesGroupe));
    EXPECT_NE(FicheAffichageInfosEleve(), nullptr);
    EXPECT_EQ(FicheInfosEleveClient(), nullptr);
}

} // namespace
} // namespace tvl
