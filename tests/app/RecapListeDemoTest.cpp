// The recap list of absences and lateness in the real program on the demonstration base, today a
// Tuesday of the year's second whole week: the administrator reaches the recaps page of the
// school-life tab by its tab, the host shows the list (its button clicked when the host opens on
// another view) with its title, the criteria panel at its left and the counting choice and the
// not-settled box in its title strip, the rows the count left and the totals row; leaving the tab
// takes the view away with its rows.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <cmath>
#include <string>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "RecapitulatifsDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/RecapListe.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

namespace tvl {
namespace {

// The host's view buttons of the recaps group, by view.
constexpr std::array<const char*, 5> kBoutonsRecapListeDemo = {"", "BtnRecapAbsRet", "BtnRecapListe", "BtnRecapTableau", "BtnRecapRepas"};

class RecapListeDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<2, 1> {
public:
    ::essai::GardeCrochet<int> tri_{ColonneTriRecapListe};
    ::essai::GardeCrochet<bool> absences_{AfficherAbsencesRecap}, retards_{AfficherRetardsRecap};
    ::essai_demo::GardeContexteRecapListeDemo contexteRecap_;

    // The host's button of that view clicked, when the host has one shown.
    bool CliquerVue(uint8_t vue) {
        if (vue >= kBoutonsRecapListeDemo.size() || !*kBoutonsRecapListeDemo[vue]) return false;
        QWidget* b = f->findChild<QWidget*>(kBoutonsRecapListeDemo[vue]);
        if (!b || !b->isVisibleTo(f)) return false;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
        return true;
    }
};

TEST_F(RecapListeDemo, LAdministrateurVoitLaListeDansLHote) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    const uint8_t avant = VueStatAbsenceRetard();
    if (avant != kVueRecapListe) {
        ASSERT_TRUE(CliquerVue(kVueRecapListe)) << "the host opened on view " << int(avant);
    }
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapListe);
    TFicheAffichageRecapListeAbsRet* liste = FicheRecapListeAbsRet();
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(hote, nullptr);
    EXPECT_TRUE(liste->ListeRecapListeAbsRet->isVisibleTo(f));
    EXPECT_TRUE(liste->ListeTotalListeAbsRet->isVisibleTo(f));
    EXPECT_EQ(liste->PanelAffichageRecapListeAbsRet->parentWidget(), hote->PanelAffichageStatistiques);
    EXPECT_EQ(hote->PanelTitreStatistiques->Caption(), " " + TraduireCle("EcnAffRecapListeAbsRetTitre"));
    EXPECT_EQ(RecapListeAbsRetActif, &RecapListeAbsRet);

    // the criteria at the left, their counting choice and not-settled box lent to the title strip
    TFicheCriteresSelectionAbsRet* criteres = FicheCriteresSelectionAbsRet();
    ASSERT_NE(criteres, nullptr);
    EXPECT_EQ(criteres->PanelCriteresSelectionAbsRet->parentWidget(), hote->PanelCriteresOuListe);
    EXPECT_EQ(criteres->PanelChoixComptabilisation->parentWidget(), hote->PanelChoixComptabilisationStatistiques);
    EXPECT_EQ(criteres->PanelCritereRA->parentWidget(), hote->PanelTitreEtChoixComptabilisationAffichageStatistiques);
    EXPECT_TRUE(criteres->PanelChoixComptabilisation->isVisibleTo(f));
    EXPECT_TRUE(hote->PanelChoixComptabilisationStatistiques->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelBoutonLigneColonne->isVisibleTo(f));
    QPointer<TVyxPanel> comptage = criteres->PanelChoixComptabilisation, reglees = criteres->PanelCritereRA;
    QPointer<QWidget> formeCriteres = criteres;

    // the window from the display period, the rows the count left
    EXPECT_EQ(RecapListeAbsRet.PremierePlace, ConvertirDateEnPlace(VieScolaire.DateDebut));
    EXPECT_EQ(RecapListeAbsRet.DernierePlace, ConvertirDateEnDernierePlace(VieScolaire.DateFin));
    EXPECT_EQ(liste->ListeRecapListeAbsRet->Liste->RowCount(), 2 + int(CompterLignesVisiblesRecapListe()));
    EXPECT_EQ(liste->ListeRecapListeAbsRet->Liste->FixedRows(), 2);
    EXPECT_EQ(liste->ListeTotalListeAbsRet->Liste->RowCount(), 1);
    EXPECT_GT(liste->ListeRecapListeAbsRet->height(), liste->ListeTotalListeAbsRet->height());
    test::SauverImage(f, "recap-liste-administrateur");

    // the host's last view of the group as the test found it
    if (avant != kVueRecapListe && avant != kVueStatAucune) {
        EXPECT_TRUE(CliquerVue(avant));
    }
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(FicheRecapListeAbsRet(), nullptr);
    EXPECT_EQ(RecapListeAbsRetActif, nullptr);
    EXPECT_TRUE(RecapListeAbsRet.Lignes.Vide());
    // the lent panels back in the criteria form, which waits among the open forms
    if (formeCriteres) {
        ASSERT_TRUE(comptage && reglees);
        EXPECT_EQ(comptage->window(), formeCriteres.data());
        EXPECT_EQ(reglees->window(), formeCriteres.data());
    }
}

} // namespace
} // namespace tvl
