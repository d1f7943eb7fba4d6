// The marks tab of the real main window on the demonstration base: on the tab bar, opened on the
// entry by class, with the marks entry screen docked in it.
#include <gtest/gtest.h>

#include <QTabWidget>

#include "FenetreDemoEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "marks/saisie/EcnAffNote.h"
#include "people/OngletsNotesOrientation.h"

namespace tvl {
namespace {

class OngletNotesDemo : public essai_demo::FenetreSurDemo {};

TEST_F(OngletNotesDemo, LOngletDesNotesOuvreLaSaisieDesNotes) {
    ASSERT_TRUE(RegistreCoquille().OngletEnregistre(kOngletNotes)) << "the marks tab is on the tab bar";
    // an office user who may enter marks, no teacher connected
    ASSERT_NO_FATAL_FAILURE(Ouvrir({&AdministrationPourEcrans::AutoriseSaisieNotes}, 1100, 760));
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

} // namespace
} // namespace tvl
