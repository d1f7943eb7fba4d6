// The teachers list with the dialogs behind it, as a user works it: the family column's title opens
// the menu of the teachers' families of the base, the family picked there titles the column; a
// double click in a teacher's cell opens the family chooser on that teacher, and the sub-family
// ticked there is his in the base and in the cell. The ENT login column opens in the catalogue for
// an administrator when the ENT is active; the extraction button opens the extraction dialog.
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
#include "dialogs/ExtractionProfesseurs.h"
#include "people/ListeProfesseurs.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlFamilles.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

// Drives the teachers list inside a plain host widget, over a new base holding two teachers, with
// simulated mouse and key events. The fixture saves the global shell state before overriding it,
// fills the base and prepares the views, and TearDown puts the state back. Column flags, the ENT
// state, the connected user or the current tab are set before Activer, which opens the list on
// them. A test::Repondeur is armed before the click that opens a menu or dialog and plays the
// user's part in it. Results are read from the grid, the column catalogue and the tables' current
// records.
TVyxStringList* GrilleListeProfesseurs() { return FicheListeProfesseurs()->ListeProfesseurs->Liste; }
// Displayed positions count from 1 and grid columns from 0, so position 1 gives column 0. A
// position of 0 gives -1, which the family test rules out before it uses the column.
int ColonneListeProfesseurs(const std::string& nom) { return GrilleListeProfesseurs()->LirePositionAfficheeColonne(GrilleListeProfesseurs()->LireNumeroColonne(nom)) - 1; }
// Middle of a cell in the grid's own coordinates, so the point goes to Client() and not to the
// window. It takes a TVyxCustomList because the chooser's list uses it as well as the main grid.
QPoint CentreListeProfesseurs(TVyxCustomList* l, int col, int row) {
    vcl::TRect r;
    l->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
// Reads the record the table stands on. The tests call it straight after a creation, when that
// record is the new one; any move of the table in between would give another number.
uint32_t CourantListeProfesseurs(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }

class ListeProfesseursFamilles : public ::testing::Test {
public:
    QWidget fenetre;
    QWidget* hote = nullptr;
    // Record numbers in creation order: [0] is BERNARD and [1] is DUBOIS.
    std::vector<uint32_t> professeurs;
    // The global pointer DispositionFenetrePrincipale aims at this member during a test. It has to
    // be put back in TearDown, because the member dies with the fixture.
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    CoquillePourEcrans anciensLiens;
    // the ports as the rights module installs them, put back before the families are reset
    std::optional<essai::GardeCrochet<AdministrationPourEcrans>> administration_;
    // the supervisor, administrator in modification
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;

    void SetUp() override {
        ancienneDisposition = DispositionFenetrePrincipale;
        DispositionFenetrePrincipale = &disposition;
        anciensLiens = CoquilleEcrans;
        // Held in an optional so that TearDown chooses the moment the ports come back, instead of
        // leaving it to the destruction of the fixture.
        administration_.emplace(AdministrationEcrans);
        CoquilleEcrans.RedimensionnerVueCourante = [] {};
        // The catalogue is global and the tests change flags in it, which is why TearDown builds
        // it again.
        ConstruireCatalogueColonnes();
        TraduireLibellesColonnes();
        InitialiserFamillesAffichees();
        CreerBaseVide();
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the
        // saved globals are put back in that case too.
        ASSERT_TRUE(BaseChargee());
        // the orders of the sub-families and their links run here, as on a single station
        essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        OngletCourant = 1;
        for (const char* nom : {"BERNARD", "DUBOIS"}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Anne"));
            professeurs.push_back(CourantListeProfesseurs(UniteProfesseurs()));
        }
        // Comes after the creations, as the tests expect both teachers in the list.
        ExtraireTousProfesseurs(true);
        auto* l = new QHBoxLayout(&fenetre);
        // Without margins the host gets the full 1100 by 260 pixels of the window.
        l->setContentsMargins(0, 0, 0, 0);
        hote = new QWidget(&fenetre);
        l->addWidget(hote);
        fenetre.resize(1100, 260);
        RegistreCoquille().InitialiserVues();
    }
    void TearDown() override {
        // The view is left while its number is still the current one, then the views and dialogs
        // go, and the base they read is closed after them.
        Desactiver();
        RegistreCoquille().FermerVues();
        LibererFichesOuvertes();
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        OngletCourant = 0;
        PagesOnglets.fill(0);
        CoquilleEcrans = anciensLiens;
        administration_.reset();
        InitialiserFamillesAffichees();
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
        ConstruireCatalogueColonnes();
    }
    // Does nothing unless the teachers view is current, so TearDown and Activer can call it
    // whether or not a list is open. The number is cleared last because the test above relies on
    // it.
    void Desactiver() {
        if (VueRessourceCourante != kVueRessourceProfesseurs) return;
        RegistreCoquille().VueRessource(kVueRessourceProfesseurs).Desactiver();
        VueRessourceCourante = 0;
    }
    // Leaves an open list first, which lets the ENT test reopen it for each case in one loop.
    // Pending events are run after the refresh and again after the resize, so that the grid has
    // its final geometry before a cell's centre is computed.
    void Activer() {
        Desactiver();
        VueRessourceCourante = kVueRessourceProfesseurs;
        SelectionRessources.Genre = kVueRessourceProfesseurs;
        fenetre.show();
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceProfesseurs);
        v.Activer(hote, 0);
        v.Actualiser(0);
        QApplication::processEvents();
        v.Redimensionner();
        QApplication::processEvents();
    }
    LigneColonneListe Ligne(uint8_t genre, const std::string& nom) {
        // Puts the catalogue back on its former row when the method ends; the row found is
        // returned by value, copied before that happens.
        TPositionSauvee p(CatalogueColonnesListes);
        EXPECT_TRUE(ChercherColonneListe(genre, nom)) << nom;
        return LigneCouranteColonnes();
    }
};

TEST_F(ListeProfesseursFamilles, MenuDesFamillesPuisSousFamilleDUnProfesseur) {
    // Salles is created before Equipes, so the label order expected in the menu differs from the
    // creation order.
    ASSERT_TRUE(FamilleCreer(kFamilleProfesseurs, "Salles"));
    ASSERT_TRUE(FamilleCreer(kFamilleProfesseurs, "Equipes"));
    const uint32_t equipes = CourantListeProfesseurs(UniteFamilles());
    ASSERT_TRUE(SousFamilleCreer(equipes, "Lettres"));
    const uint32_t lettres = CourantListeProfesseurs(UniteSousFamilles());
    ASSERT_TRUE(SousFamilleCreer(equipes, "Sciences"));
    // A pupils' family, there to show that neither the menu nor the chooser lists it for teachers.
    ASSERT_TRUE(FamilleCreer(kFamilleEleves, "Options"));
    ASSERT_TRUE(ModifierDrapeauxColonneListe(2, "ColProfFamille", true, kColonneDisponible | kColonneAffichee | kColonneEditable));
    Activer();
    const int col = ColonneListeProfesseurs("ColProfFamille");
    ASSERT_GE(col, 0);
    ASSERT_TRUE(GrilleListeProfesseurs()->EstColonneNommeeAffichee("ColProfFamille"));
    // Scrolls the family column into view; a click on a column outside the visible width would
    // miss it.
    GrilleListeProfesseurs()->EcrirePremiereColVisible(col);
    QApplication::processEvents();

    // the title: "Nouveau", then the teachers' families in label order; Equipes, by keyboard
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
            // Nothing is highlighted when the menu opens: the first Down reaches "Nouveau", the
            // second "Equipes".
            QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        });
        // Row 0 is the title row.
        const QPoint titre = CentreListeProfesseurs(GrilleListeProfesseurs(), col, 0);
        QTest::mousePress(GrilleListeProfesseurs()->Client(), Qt::LeftButton, {}, titre);
        QTest::mouseRelease(GrilleListeProfesseurs()->Client(), Qt::LeftButton, {}, titre);
        QApplication::processEvents();
    }
    EXPECT_EQ(vus, (QStringList{"Nouveau", "Equipes", "Salles"}));
    // Equipes was created second but comes first of the teachers' families by label, and picking
    // it gives 1. The pupils' entry keeps its 0.
    EXPECT_EQ(FamillesAffichees[kFamilleProfesseurs], 1);
    EXPECT_EQ(FamillesAffichees[kFamilleEleves], 0);

    // DUBOIS's cell: the chooser opens on him alone; Lettres ticked and validated
    std::string legende;
    {
        test::Repondeur<TFicheListeChoixFamille> r([&](TFicheListeChoixFamille* f) {
            legende = f->Caption();
            ASSERT_EQ(f->Familles.size(), 2u);
            int ligne = -1;
            // The chooser's row 0 is its title, so the sub-family at index j is on row j + 1. The
            // search goes by record number, and ligne stays -1 if Lettres is not under the first
            // family.
            for (size_t j = 0; j < f->SousFamilles[0].size(); ++j)
                if (f->SousFamilles[0][j] == lettres) ligne = int(j) + 1;
            ASSERT_GT(ligne, 0);
            QTest::mouseClick(f->ListeChoixFamille->Client(), Qt::LeftButton, {}, CentreListeProfesseurs(f->ListeChoixFamille, 0, ligne));
            QTest::mouseClick(f->BtnValider, Qt::LeftButton);
        });
        // FixedRows() is the row of the first teacher, BERNARD; one further is DUBOIS.
        const QPoint dubois = CentreListeProfesseurs(GrilleListeProfesseurs(), col, GrilleListeProfesseurs()->FixedRows() + 1);
        QTest::mouseClick(GrilleListeProfesseurs()->Client(), Qt::LeftButton, {}, dubois);
        QTest::mouseDClick(GrilleListeProfesseurs()->Client(), Qt::LeftButton, {}, dubois);
        QApplication::processEvents();
    }
    EXPECT_NE(legende.find("DUBOIS"), std::string::npos) << legende;
    // Finding the relation also makes it the current one, which the next check reads.
    ASSERT_TRUE(RelationFamilleTrouver(equipes, professeurs[1]));
    EXPECT_EQ(RelationFamilleCourante().SousFamille, lettres);
    EXPECT_FALSE(RelationFamilleTrouver(equipes, professeurs[0])) << "BERNARD untouched";
    // the cell reads the teacher's sub-family; sorted on it, BERNARD without one comes last
    ColonneTriProfesseurs = "ColProfFamille";
    // The keys follow the global sort column, so they are computed again after each change of it.
    // Here DUBOIS moves ahead of BERNARD, who precedes him by name.
    CalculerClesTriProfesseurs();
    ASSERT_EQ(TableTriProfesseurs().size(), 2u);
    EXPECT_EQ(TableTriProfesseurs()[0].Professeur, professeurs[1]);
    EXPECT_EQ(TableTriProfesseurs()[0].Cle1, "Lettres");
    // Back to the sort by name, since this global would otherwise stay on the family column after
    // the test.
    ColonneTriProfesseurs = "ColProfNom";
    CalculerClesTriProfesseurs();
    test::SauverImage(&fenetre, "liste-professeurs-colonne-famille");
}

TEST_F(ListeProfesseursFamilles, IdentifiantENTDansLeCatalogue) {
    // The column opens for one combination out of three: ENT active and the supervisor connected.
    // Taking away either condition closes it.
    struct Cas {
        bool ent;
        essai::CompteEssai utilisateur;
        bool ouverte;
    } cas[] = {{true, essai::kSuperviseur, true}, {false, essai::kSuperviseur, false}, {true, essai::kSecretaire, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ent ? "ENT " : "no ENT ") + c.utilisateur.Login);
        // The case is captured by copy because the hook stays installed after the turn of the loop
        // ends, until the next one or TearDown replaces it.
        AdministrationEcrans.ActiviteENT = [c] { return c.ent; };
        ASSERT_TRUE(connexion.Connecter(c.utilisateur));
        Activer();
        // Both bits are compared together: the column must be available and displayed, or neither.
        // Other flags are masked out.
        const uint8_t ouverte = kColonneDisponible | kColonneAffichee;
        for (uint8_t genre : {uint8_t(2), uint8_t(3)})
            EXPECT_EQ(Ligne(genre, "ColProfLoginENT").Drapeaux & ouverte, c.ouverte ? ouverte : 0) << int(genre);
        EXPECT_EQ(GrilleListeProfesseurs()->EstColonneNommeeAffichee("ColProfLoginENT"), c.ouverte);
    }
}

TEST_F(ListeProfesseursFamilles, BoutonExtraireOuvreLExtraction) {
    // The tab and its page are chosen before Activer; on them the extraction button is visible.
    // TearDown clears both.
    OngletCourant = 5;
    PagesOnglets[5] = 0;
    Activer();
    TVyxSpeedButton* b = FicheListeProfesseurs()->BtnExtraire;
    ASSERT_TRUE(b->isVisible());
    bool ouverte = false;
    {
        // The answer runs only if the dialog opens, so a button that does nothing leaves ouverte
        // false.
        test::Repondeur<TFicheExtraction> r([&](TFicheExtraction* f) {
            ouverte = true;
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->Width() / 2, b->Height() / 2));
        QApplication::processEvents();
    }
    EXPECT_TRUE(ouverte);
}

} // namespace
} // namespace tvl
