// The shared selected pupil rows and the pupil of the i-th selected row, as a user makes them by
// clicking: in the pupils list (the rows are kept only with a docked screen that follows the rows, and
// they follow a sort), in the classes tab's pupils list, then in the docked pupils panel, which comes
// before the other two.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/PanelEleves.h"
#include "people/AffichageEleve.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {
namespace {

TVyxStringList* GrilleSelectionnees() { return FicheListeEleves()->ListeEleves->Liste; }

std::string NomCourant() { return EleveCourant().Nom.Texte(); }

std::vector<uint32_t> LignesSelectionnees() {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= LignesElevesSelectionnees.Nombre; ++i) v.push_back(LignesElevesSelectionnees[i]);
    return v;
}

// The name of the pupil of the i-th selected row of the list in use; the pupils' cursor is left where the
// routine puts it.
std::string NomSurLigne(int i) {
    StockageAllerAuRecord(UniteEleves().Table(), 0);
    PositionnerEleveSurLigne(i);
    return StockageNumeroRecordCourant(UniteEleves().Table()) ? NomCourant() : std::string();
}

class LignesEleves : public ::testing::Test {
public:
    QWidget fenetre;
    QWidget* hote = nullptr;
    QWidget* hoteClasses = nullptr;
    QWidget* hotePanel = nullptr;
    uint32_t classeA = 0, classeB = 0;
    std::vector<uint32_t> eleves;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;
    // the secretary's office, in modification
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;

    void SetUp() override {
        ancienneDisposition = DispositionFenetrePrincipale;
        DispositionFenetrePrincipale = &disposition;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        OngletCourant = 1;
        ColonnesTriEleves = {"ColEleveNom", "ColElevePrenom"};
        ASSERT_TRUE(CreerClasse("6A"));
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("6B"));
        classeB = StockageNumeroRecordCourant(UniteClasses().Table());
        // in name order: BERNARD, DUBOIS, MARTIN (6A), ROBERT, THOMAS (6B)
        const char* noms[] = {"MARTIN", "BERNARD", "DUBOIS", "THOMAS", "ROBERT"};
        const double naissances[] = {39000, 39500, 38800, 39200, 39100};
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(CreerEleve(noms[i], "Prenom", i < 3 ? classeA : classeB, naissances[i]));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        auto* l = new QHBoxLayout(&fenetre);
        l->setContentsMargins(0, 0, 0, 0);
        hote = new QWidget(&fenetre);
        hoteClasses = new QWidget(&fenetre);
        new QVBoxLayout(hoteClasses);
        hotePanel = new QWidget(&fenetre);
        l->addWidget(hote, 3);
        l->addWidget(hoteClasses, 2);
        l->addWidget(hotePanel, 2);
        fenetre.resize(1200, 330);
        RegistreCoquille().InitialiserVues();
        ASSERT_NE(FicheListeEleves(), nullptr);
        LongSetVider(LignesElevesSelectionnees);
    }
    void TearDown() override {
        RetirerPanelElevesSelection();
        DetacherAffichageEleve();
        if (VueRessourceCourante != 0) {
            const TVueCoquille& v = RegistreCoquille().VueRessource(VueRessourceCourante);
            VueRessourceCourante = 0;
            if (v.Desactiver) v.Desactiver();
        }
        RegistreCoquille().FermerVues();
        LibererFichesOuvertes();
        EcransAncres = {};
        AffichagePeriodes.Selection = {};
        FermerBase();
        OngletCourant = 0;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
        LongSetVider(LignesElevesSelectionnees);
    }
    void MontrerListeEleves() {
        VueRessourceCourante = kVueRessourceEleves;
        SelectionRessources.Genre = kVueRessourceEleves;
        fenetre.show();
        QApplication::processEvents();
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceEleves);
        v.Activer(hote, 0);
        v.Actualiser(0);
        QApplication::processEvents();
        v.Redimensionner();
        QApplication::processEvents();
    }
    void Cliquer(int ligne, Qt::KeyboardModifiers m = Qt::NoModifier) {
        vcl::TRect r;
        GrilleSelectionnees()->RectangleCellule(0, GrilleSelectionnees()->FixedRows() + ligne - 1, r);
        QTest::mouseClick(GrilleSelectionnees()->Client(), Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
};

// Without a screen that follows the rows, the pupils list leaves the shared rows alone; with a docked
// report, it puts its selected rows there (row numbers, not pupils), which follow a sort; the i-th
// selected row gives its pupil; emptying the selection empties everything.
TEST_F(LignesEleves, LaListeDesElevesTientLesLignesPartagees) {
    MontrerListeEleves();
    LongSetAjouter(99, LignesElevesSelectionnees);
    Cliquer(3); // MARTIN
    EXPECT_EQ(LignesSelectionnees(), (std::vector<uint32_t>{99})) << "no screen follows the rows: the shared set is left alone";

    EcransAncres.Releve = true;
    Cliquer(3);                       // MARTIN
    Cliquer(1, Qt::ControlModifier);  // BERNARD
    EXPECT_EQ(LignesSelectionnees(), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(NomSurLigne(1), "BERNARD");
    EXPECT_EQ(NomSurLigne(2), "MARTIN");
    EXPECT_EQ(NomSurLigne(3), "") << "no third selected row: the cursor is not moved";

    // by birth date: DUBOIS, MARTIN, ROBERT, THOMAS, BERNARD
    FicheListeEleves()->ListeEleves->DefinirColonneTri(1, "ColEleveNaissance");
    FicheListeEleves()->ListeElevesSurTrierColonnes();
    EXPECT_EQ(LignesSelectionnees(), (std::vector<uint32_t>{2, 5})) << "the rows of the same pupils after the sort";
    EXPECT_EQ(NomSurLigne(1), "MARTIN");
    EXPECT_EQ(NomSurLigne(2), "BERNARD");
    test::SauverImage(&fenetre, "lignes-eleves-selectionnees");

    // every other screen that follows the rows does the same
    for (bool TEcransAncres::*ecran : {&TEcransAncres::Bulletin, &TEcransAncres::SuiviPluriannuel, &TEcransAncres::FicheBrevet,
                                       &TEcransAncres::Orientation, &TEcransAncres::RecapSanctionsEleve,
                                       &TEcransAncres::RecapAbsencesEleve}) {
        EcransAncres = {};
        EcransAncres.*ecran = true;
        LongSetVider(LignesElevesSelectionnees);
        Cliquer(4);
        EXPECT_EQ(LignesSelectionnees(), (std::vector<uint32_t>{4}));
    }

    ViderSelectionEleves();
    EXPECT_TRUE(LignesSelectionnees().empty());
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 0u);
    EXPECT_EQ(FicheListeEleves()->ListeEleves->NombreLignesSelectionnees(), 0);
}

// The classes tab's pupils list, docked, comes before the pupils list; the docked pupils panel comes
// before both; emptying the selection empties the panel's too.
TEST_F(LignesEleves, PanneauPuisOngletDesClassesPuisListe) {
    MontrerListeEleves();
    Cliquer(5); // THOMAS
    EXPECT_EQ(NomSurLigne(1), "THOMAS");

    // the classes tab shows 6A's pupils by name: BERNARD, DUBOIS, MARTIN
    RemplirListeClasses();
    ASSERT_NE(FicheListeClasses(), nullptr);
    FicheListeClasses()->Selectionner({classeA});
    AttacherAffichageEleve(hoteClasses, 3);
    QApplication::processEvents();
    TFicheAffichageEleve* classes = FicheAffichageEleve();
    ASSERT_TRUE(classes && classes->Ancree());
    ASSERT_EQ(classes->Liste->rowCount(), 3);
    auto cliquerClasses = [&](int ligne, Qt::KeyboardModifiers m) {
        QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, m,
                          classes->Liste->visualRect(classes->Liste->model()->index(ligne, 0)).center());
        QApplication::processEvents();
    };
    cliquerClasses(2, Qt::NoModifier);      // MARTIN
    cliquerClasses(0, Qt::ControlModifier); // BERNARD
    EXPECT_EQ(NomSurLigne(1), "BERNARD") << "the rows in their order, not in the order of the clicks";
    EXPECT_EQ(NomSurLigne(2), "MARTIN");
    EXPECT_EQ(NomSurLigne(3), "");

    // the docked panel, on 6B over the year: ROBERT, THOMAS
    AnneeScolairePanel(AffichagePeriodes.Selection.DateDebut, AffichagePeriodes.Selection.DateFin);
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classeB});
    DispositionFenetrePrincipale->ZoneTravail.Hauteur = 300;
    AfficherPanelElevesSelection(hotePanel);
    DimensionnerPanelElevesSelection();
    ActualiserPanelElevesSelection(true);
    QApplication::processEvents();
    TVyxStringList* panel = FicheListeElevesSelection->ListeElevesSelection->Liste;
    ASSERT_EQ(panel->RowCount() - panel->FixedRows(), 2);
    vcl::TRect r;
    panel->RectangleCellule(0, panel->FixedRows() + 1, r);
    QTest::mouseClick(panel->Client(), Qt::LeftButton, Qt::NoModifier, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
    EXPECT_EQ(NomSurLigne(1), "THOMAS");
    EXPECT_EQ(NomSurLigne(2), "");
    test::SauverImage(&fenetre, "lignes-eleves-panneau-et-classes");

    ViderSelectionEleves();
    EXPECT_EQ(FicheListeElevesSelection->ListeElevesSelection->NombreLignesSelectionnees(), 0);
    EXPECT_EQ(NomSurLigne(1), "");

    // the panel removed, the classes tab takes over again
    RetirerPanelElevesSelection();
    EXPECT_EQ(NomSurLigne(1), "BERNARD");
    DetacherAffichageEleve();
    EXPECT_EQ(NomSurLigne(1), "") << "the pupils list's selection was emptied";
}

} // namespace
} // namespace tvl
