// From the pupils list as a user works it: its column button opens the column chooser, where the
// country column is shown with the mouse; the list behind shows it at once; a double click in that
// column opens the country pick list, and the country chosen there is the pupil's in the base.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VueRessourceEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "dialogs/Civilites.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "dialogs/ListeSelection.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlPays.h"

namespace tvl {
namespace {

// Drives the pupils list through two modal dialogs and checks the result in the base. The fixture
// creates a base with one class, one pupil and one country, logs in, then docks the pupils view.
// The test hides the column in the global catalogue, shows it again through the chooser, then
// picks the country. Each dialog is answered by a responder that must exist before the click that
// opens it. TearDown puts back the shell globals and the catalogue, which outlive the fixture.
TVyxStringList* GrilleColonnesPays() { return FicheListeEleves()->ListeEleves->Liste; }
// Midpoint of a cell, for clicks sent to the grid's client widget: Left 100, Right 180, Top 20,
// Bottom 40 give (140, 30). Rows count the fixed ones.
QPoint CentreColonnesPays(TVyxStringList* l, int col, int row) {
    vcl::TRect r;
    l->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void CliquerColonnesPays(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

class ListeElevesColonnesPays : public ::testing::Test {
public:
    QWidget fenetre;
    QWidget* hote = nullptr;
    uint32_t eleve = 0;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    CoquillePourEcrans anciensLiens;
    // the secretary: the list, the chooser and the pick list in modification
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;

    void SetUp() override {
        ancienneDisposition = DispositionFenetrePrincipale;
        DispositionFenetrePrincipale = &disposition;
        anciensLiens = CoquilleEcrans;
        // Replaced only after the links are copied to anciensLiens, so TearDown can restore the
        // original callback.
        CoquilleEcrans.RedimensionnerVueCourante = [] {};
        ConstruireCatalogueColonnes();
        TraduireLibellesColonnes();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        OngletCourant = 1;
        ASSERT_TRUE(CreerClasse("6A"));
        // The class just created is still the current record, and its number is read here as the
        // pupil's class; nothing may move that position in between.
        ASSERT_TRUE(CreerEleve("MARTIN", "Paul", StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(CreerPays("ITA", "Italie", "Italienne"));
        hote = test::PoserHoteDeVues(fenetre, 1000, 330);
        ASSERT_NE(FicheListeEleves(), nullptr);
        test::MontrerVueRessource(fenetre, hote, kVueRessourceEleves);
    }
    // The view is deactivated and the views closed while the base is still open. The global layout
    // pointer must leave disposition before the fixture is destroyed.
    void TearDown() override {
        RegistreCoquille().VueRessource(kVueRessourceEleves).Desactiver();
        VueRessourceCourante = 0;
        RegistreCoquille().FermerVues();
        FermerBase();
        OngletCourant = 0;
        CoquilleEcrans = anciensLiens;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
        ConstruireCatalogueColonnes();
    }
};

TEST_F(ListeElevesColonnesPays, MontrerLaColonnePuisChoisirLePays) {
    // Clears only the shown flag, in the catalogue; the grid follows once the catalogue is
    // applied.
    ASSERT_TRUE(ModifierDrapeauxColonneListe(8, "ColElevePays", false, kColonneAffichee));
    AppliquerCatalogueColonnesEleves();
    ASSERT_FALSE(GrilleColonnesPays()->EstColonneNommeeAffichee("ColElevePays"));

    bool ouvert = false;
    {
        test::Repondeur<TFicheEditionDesListes> r([&](TFicheEditionDesListes* f) {
            ouvert = f->GenreListe == 8;
            TVyxSelection* s = f->VyxSelectionColonnes;
            int ligne = -1;
            {
                TPositionSauvee p(CatalogueColonnesListes);
                // Elements count from 1 and grid rows from 0, fixed rows first: element 3 with one
                // fixed row is row 3 - 1 + 1 = 3.
                for (uint32_t i = 1; i <= s->ElementsOrigine.Nombre; ++i)
                    if (StockageAllerAuRecord(CatalogueColonnesListes, s->ElementsOrigine[i]) &&
                        LigneCouranteColonnes().Nom.Texte() == "ColElevePays")
                        ligne = int(i) - 1 + s->ListeOrigine->FixedRows();
            }
            ASSERT_GE(ligne, 0);
            // A click outside the visible client area would miss the row. The limit of 200 steps
            // ends the loop if the row never shows.
            for (int i = 0; i < 200; ++i) { // scrolled with the bar until the row shows
                vcl::TRect rect;
                s->ListeOrigine->RectangleCellule(1, ligne, rect);
                if (rect.Bottom > rect.Top && rect.Bottom <= s->ListeOrigine->Client()->height()) break;
                s->ListeOrigine->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            }
            QTest::mouseClick(s->ListeOrigine->Client(), Qt::LeftButton, {}, CentreColonnesPays(s->ListeOrigine, 1, ligne));
            CliquerColonnesPays(s->BtnAjouter);
            CliquerColonnesPays(f->BtnFermer);
        });
        CliquerColonnesPays(FicheListeEleves()->SButtonEditerColonnesEleves);
    }
    EXPECT_TRUE(ouvert) << "the chooser edits the pupils list";
    ASSERT_TRUE(GrilleColonnesPays()->EstColonneNommeeAffichee("ColElevePays")) << "the list shows the column at once";

    // The displayed position counts from 1, the cell rectangle's column from 0: position 4 gives
    // column 3.
    const int col = GrilleColonnesPays()->LirePositionAfficheeColonne(GrilleColonnesPays()->LireNumeroColonne("ColElevePays")) - 1;
    int lignePays = -1;
    {
        TPositionSauvee p(UnitePays().Table());
        ASSERT_TRUE(PaysTrouverParNom("Italie"));
        // Read while Italie is the current record, before the saved position is restored. Position
        // 1 gives row 2.
        lignePays = int(StockagePositionCourante(UnitePays().Table(), 2)) + 1;
    }
    test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
        TVyxStringList* l = f->ListeSelection->Liste;
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreColonnesPays(l, 0, lignePays));
        test::SauverImage(&fenetre, "liste-eleves-colonne-pays");
        CliquerColonnesPays(f->BtnValider);
    });
    // The first row after the fixed ones holds the only pupil.
    QTest::mouseDClick(GrilleColonnesPays()->Client(), Qt::LeftButton, {}, CentreColonnesPays(GrilleColonnesPays(), col, GrilleColonnesPays()->FixedRows()));
    QApplication::processEvents();
    // EleveCourant reads the current record, so the table is put back on the pupil first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    // Zero means no country, so the test stops before looking up that record.
    ASSERT_NE(EleveCourant().Pays, 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UnitePays().Table(), EleveCourant().Pays));
    EXPECT_EQ(PaysCourant().Nom.Texte(), "Italie");
}

} // namespace
} // namespace tvl
