// The missed-meals recap in the real program on the demonstration base, for the administrator: the
// school-life tab and its recaps page reached with the mouse, view 4 chosen as the display menu
// chooses it, its rows over the year with the host's criteria column docked and the counting
// choices hidden, a missed meal added counted at the next refresh; with cumulate by class only
// class rows, a double click on the first opening its pupils; leaving the view gives the host
// back. A picture of the view.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "controls/EtatFenetre.h"
#include "foundation/DateHeure.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/RecapRepas.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"

namespace tvl {
namespace {

double& PremierJourRecapRepasDemo() {
    static double premier = 0;
    return premier;
}
double& JourRecapRepasDemo() {
    static double jour = 0;
    return jour;
}
// A Thursday of the year's sixth whole week, whatever the real date.
double AujourdhuiRecapRepasDemo() {
    const double jour = ::essai_demo::JourDeSemaineDeClasseDemo(6, 3, PremierJourRecapRepasDemo(), JourRecapRepasDemo());
    return jour > 0 ? jour + 0.4 : double(Maintenant());
}

class RecapRepasDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<std::string> tri_{ColonneTriRecapRepas};
    ::essai::GardeCrochet<bool> cumul_{CriteresRecapitulatifs().CumulParClasse};

    void SetUp() override {
        AujourdhuiPeriodes = AujourdhuiRecapRepasDemo;
        PremierJourRecapRepasDemo() = 0;
        JourRecapRepasDemo() = 0;
    }
    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        ASSERT_TRUE(o->isTabVisible(page));
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    static int LignesDonnees() {
        const TFicheAffichageRecapRepasAbsRet* r = FicheRecapRepasAbsRet();
        return r ? r->ListeRecapRepasAbsRet->Liste->RowCount() - r->ListeRecapRepasAbsRet->Liste->FixedRows() : -1;
    }
};

TEST_F(RecapRepasDemo, VueRepasNonPrisDansLHoteEtOuvertureDUneClasse) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_TRUE(PageVieScolaireVisible(kPageRecapitulatifs));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    // the whole year
    VieScolaire.DateDebut = LireCalendrier().PremierJour;
    VieScolaire.DateFin = LireCalendrier().DernierJour;
    CriteresRecapitulatifs().CumulParClasse = false;
    ChoisirVueDepuisMenu(kVueRecapRepas);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapRepas);
    TFicheAffichageRecapRepasAbsRet* r = FicheRecapRepasAbsRet();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(RecapRepasAbsRetActif, &RecapRepasAbsRet);
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    ASSERT_NE(hote, nullptr);
    EXPECT_TRUE(r->ListeRecapRepasAbsRet->isVisibleTo(f));
    EXPECT_EQ(hote->PanelTitreStatistiques->Caption(), "Repas non pris");
    EXPECT_FALSE(hote->PanelBoutonLigneColonne->isVisibleTo(f));
    EXPECT_FALSE(hote->PanelChoixComptabilisationStatistiques->isVisibleTo(f));
    ASSERT_NE(FicheCriteresSelectionAbsRet(), nullptr);
    EXPECT_FALSE(FicheCriteresSelectionAbsRet()->PanelChoixComptabilisation->isVisibleTo(f));
    EXPECT_FALSE(RecapRepasAbsRet.EnHeures);
    const int eleves = LignesDonnees();
    EXPECT_GT(eleves, 0) << "the demonstration base has absences and missed meals in its first weeks";
    EXPECT_EQ(uint32_t(eleves), CompterLignesVisiblesRecapRepas());
    EXPECT_EQ(r->ListeRecapRepasAbsRet->LireNomColonneAffichee(1), "ColRecapRepasEleves");
    // the base has no missed meal: the first pupil listed misses both meals of a day of the period,
    // counted at the host's next refresh
    ASSERT_TRUE(AllerALaLigneRecapRepas(1));
    const uint32_t premier = StockageRecordALaPosition(UniteEleves().Table(), LigneCouranteRecapRepas().Eleve, 2);
    const int32_t absences = LigneCouranteRecapRepas().Absences;
    ASSERT_TRUE(CreerAbsenceRepas(premier, 3, VieScolaire.DateDebut + 7));
    ActualiserStatAbsenceRetard(false);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(AllerALaLigneRecapRepas(1));
    EXPECT_EQ(StockageRecordALaPosition(UniteEleves().Table(), LigneCouranteRecapRepas().Eleve, 2), premier);
    EXPECT_EQ(LigneCouranteRecapRepas().Absences, absences);
    EXPECT_EQ(LigneCouranteRecapRepas().RepasMidi, 1);
    EXPECT_EQ(LigneCouranteRecapRepas().RepasSoir, 1);
    std::string midi;
    LireTotalRepasMidiRecapRepas(midi);
    EXPECT_EQ(midi, "1");
    const QString png = ::essai::DossierArtefacts() + "/recap-repas-administrateur.png";
    EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();

    // cumulate by class: the host's refresh shows the class rows alone, the class column first
    CriteresRecapitulatifs().CumulParClasse = true;
    ActualiserStatAbsenceRetard(false);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(r->ListeRecapRepasAbsRet->LireNomColonneAffichee(1), "ColRecapRepasClasses");
    const int classes = LignesDonnees();
    ASSERT_GT(classes, 0);
    EXPECT_LT(classes, eleves + 1);
    ASSERT_TRUE(AllerALaLigneRecapRepas(1));
    ASSERT_EQ(LigneCouranteRecapRepas().Eleve, 0u);
    std::string n;
    LireNombreElevesLigneRecapRepas(n);
    TVyxStringList* liste = r->ListeRecapRepasAbsRet->Liste;
    vcl::TRect rect;
    liste->RectangleCellule(0, liste->FixedRows(), rect);
    const QPoint centre((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste->Client(), Qt::LeftButton, {}, centre);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(LignesDonnees(), classes + std::stoi(n)) << "the first class's pupils show under it";
    EXPECT_TRUE(f->grab().save(::essai::DossierArtefacts() + "/recap-repas-classes-administrateur.png", "PNG"));

    // another view: the screen leaves, its rows freed
    ChoisirVueDepuisMenu(kVueRecapListe);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(FicheRecapRepasAbsRet(), nullptr);
    EXPECT_EQ(RecapRepasAbsRetActif, nullptr);
    EXPECT_EQ(RecapRepasAbsRet.Table, nullptr);
}

} // namespace
} // namespace tvl
