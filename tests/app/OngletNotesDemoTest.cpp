// The marks tab of the real main window on the demonstration base: on the tab bar, opened on the
// entry by class, with the marks entry screen docked in it; a resource then a service picked with
// the mouse, and the year picked in the period chooser.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <string>

#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "controls/VclObDom.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ListeMatieres.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/saisie/TvlAffNote.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {
namespace {

class OngletNotesDemo : public essai_demo::FenetreSurDemo {};

TEST_F(OngletNotesDemo, LOngletDesNotesOuvreLaSaisieDesNotes) {
    ASSERT_TRUE(RegistreCoquille().OngletEnregistre(kOngletNotes)) << "the marks tab is on the tab bar";
    // an office user who may enter marks, no teacher connected
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesNoteResultat, Droit::SBSaisieDeNotes}, 1100, 760));
    SelectionnerOnglet(kOngletNotes, 2, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(OngletCourant, kOngletNotes);
    QTabWidget* pages = OngletNotes();
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->isVisible());
    EXPECT_EQ(pages->currentIndex(), 2);
    ASSERT_NE(FicheAffichageNote, nullptr) << "the marks entry screen is docked in the tab";
    EXPECT_TRUE(FicheAffichageNote->PanelGrilleNote->isVisible()) << "its grid, in the tab's page";
    EXPECT_EQ(FicheAffichageNote->PanelTitreNote->Caption(), "S\xE9lectionnez une classe puis un service");
    test::SauverImage(f, "notes-demo-onglet-saisie-administratif");
    // back to the data tab: the marks tab closes its screens
    SelectionnerOnglet(kOngletDonnees, 0, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(OngletNotes(), nullptr);
}

// A row of a sorted list clicked at its middle.
void OndCliquerLigne(TVyxSortedStringList* l, int ligne) {
    vcl::TRect r;
    l->RectangleCellule(0, ligne, r);
    QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
}

// The first service of the chooser whose grid has tests, picked with the mouse.
void OndChoisirServiceAvecDevoirs() {
    ASSERT_NE(FicheListeServicesSelection, nullptr);
    TVyxSortedStringList* services = FicheListeServicesSelection->ListeServicesSelection;
    ASSERT_GT(services->Liste->RowCount(), services->Liste->FixedRows()) << "the chooser lists the resource's services";
    for (int k = services->Liste->FixedRows(); k < services->Liste->RowCount(); ++k) {
        OndCliquerLigne(services, k);
        if (ServiceCourantListeServicesSelection() != 0 && !FicheAffichageNote->Grille.Colonnes.empty()) return;
    }
    FAIL() << "no service with tests";
}

// Taken with the rights of an office user who may enter marks (no teacher connected): on the marks
// entry by subject, a subject then a service picked with the mouse, then the year picked with the
// mouse in the period chooser of the subjects' title: the grid turns to the year, with a column per
// trimester; a trimester picked again turns it back.
TEST_F(OngletNotesDemo, LAnneeChoisieALaSourisMetLaSaisieSurLAnnee) {
    ::essai::GardeCrochet<uint8_t> mode{ModeCalculMoyennes};
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes{AffichagePeriodes};
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesNoteResultat, Droit::SBSaisieDeNotes}, 1300, 860));
    ASSERT_EQ(ProfesseurConnecte, 0u);
    SelectionnerOnglet(kOngletNotes, 0, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageNote, nullptr);
    TFicheListeMatieres* matieres = FicheListeMatieres();
    ASSERT_NE(matieres, nullptr);
    ASSERT_TRUE(PanelPeriodeAncre());
    ASSERT_NE(FicheAffichagePeriode, nullptr);
    ASSERT_EQ(FicheAffichagePeriode->PanelPeriode->parentWidget(), matieres->PanelPeriode)
        << "the period chooser in the subjects' title";
    ASSERT_EQ(FicheAffichagePeriode->GenreAffiche, 1) << "the demo's classes count in trimesters";

    OndCliquerLigne(matieres->ListeMatieres, matieres->ListeMatieres->Liste->FixedRows());
    ASSERT_EQ(SelectionRessources[kVueRessourceMatieres].Nombre(), 1u);
    ASSERT_NO_FATAL_FAILURE(OndChoisirServiceAvecDevoirs());
    ASSERT_NO_FATAL_FAILURE(essai_demo::ChoisirPeriodeALaSouris(TraduireCle("TvlConstTrimestre1")));
    const GrilleNotes& g = FicheAffichageNote->Grille;
    EXPECT_EQ(ModeCalculMoyennes, 2);
    EXPECT_FALSE(g.ModeAnnee);
    EXPECT_EQ(FicheAffichageNote->ColonnesPeriodes, (std::array<bool, 3>{false, false, false}));
    test::SauverImage(f, "notes-demo-premier-trimestre-administratif");

    // the year
    ASSERT_NO_FATAL_FAILURE(essai_demo::ChoisirPeriodeALaSouris(TraduireCle("EcnPeriodeAnnee3Trim")));
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 1);
    EXPECT_EQ(ModeCalculMoyennes, 1) << "the year is the average of its periods' averages";
    EXPECT_TRUE(g.ModeAnnee);
    EXPECT_EQ(FicheAffichageNote->ColonnesPeriodes, (std::array<bool, 3>{true, true, true}));
    TVyxStringList* grille = FicheAffichageNote->ListeEleves->Liste;
    for (const char* nom : {"MoyT1AffNote", "MoyT2AffNote", "MoyT3AffNote"}) EXPECT_TRUE(grille->EstColonneNommeeAffichee(nom)) << nom;
    bool periodesMarquees = false;
    for (const ColonneDevoirGrille& c : g.Colonnes) periodesMarquees |= c.DansPeriode[0] || c.DansPeriode[1] || c.DansPeriode[2];
    EXPECT_TRUE(periodesMarquees) << "the tests carry their periods, for the colours of their third title row";
    test::SauverImage(f, "notes-demo-annee-administratif");

    // back to a trimester
    ASSERT_NO_FATAL_FAILURE(essai_demo::ChoisirPeriodeALaSouris(TraduireCle("TvlConstTrimestre2")));
    EXPECT_EQ(AffichagePeriodes.GenreSelection, 2);
    EXPECT_EQ(ModeCalculMoyennes, 2);
    EXPECT_FALSE(g.ModeAnnee);
    EXPECT_EQ(FicheAffichageNote->ColonnesPeriodes, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(grille->EstColonneNommeeAffichee("MoyT1AffNote"));
}

// Taken with the rights of an office user who may enter marks: on the entry by class, a class
// picked with the mouse fills the service chooser, whose service fills the grid.
TEST_F(OngletNotesDemo, LaClasseChoisieRemplitLeChoixDesServices) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesNoteResultat, Droit::SBSaisieDeNotes}, 1300, 860));
    SelectionnerOnglet(kOngletNotes, 2, true);
    essai_coquille::TournerJusquAOisivete();
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    QTest::mouseClick(classes->Liste->viewport(), Qt::LeftButton, {}, classes->Liste->visualItemRect(classes->Liste->item(5)).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    ASSERT_NO_FATAL_FAILURE(OndChoisirServiceAvecDevoirs());
    EXPECT_FALSE(FicheAffichageNote->Grille.Lignes.empty());
    test::SauverImage(f, "notes-demo-classe-service-administratif");
}

} // namespace
} // namespace tvl
