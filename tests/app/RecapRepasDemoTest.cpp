// The missed-meals recap in the real program on the demonstration base, for the administrator: the
// school-life tab and its recaps page reached with the mouse, view 4 chosen as the display menu
// chooses it, its rows over the year with the host's criteria column docked and the counting
// choices hidden, a missed meal added counted at the next refresh; with cumulate by class only
// class rows, a double click on the first opening its pupils; leaving the view gives the host
// back. A picture of the view.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "RecapitulatifsDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/Fantome.h"
#include "controls/Patience.h"
#include "objectdb/Traduction.h"
#include "foundation/DateHeure.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/RecapRepas.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/personnes/TvlEleves.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"

namespace tvl {
namespace {

// today a Thursday of the year's sixth whole week
class RecapRepasDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<6, 3> {
public:
    ::essai::GardeCrochet<std::string> tri_{ColonneTriRecapRepas};
    ::essai::GardeCrochet<bool> cumul_{CriteresRecapitulatifs().CumulParClasse};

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
    ASSERT_NE(LigneRecapRepasALaPosition(1), nullptr);
    const uint32_t premier = StockageRecordALaPosition(UniteEleves().Table(), LigneRecapRepasALaPosition(1)->Eleve, 2);
    const int32_t absences = LigneRecapRepasALaPosition(1)->Absences;
    ASSERT_TRUE(CreerAbsenceRepas(premier, 3, VieScolaire.DateDebut + 7));
    ActualiserStatAbsenceRetard(false);
    essai_coquille::TournerJusquAOisivete();
    const LigneRecapRepas* l = LigneRecapRepasALaPosition(1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(StockageRecordALaPosition(UniteEleves().Table(), l->Eleve, 2), premier);
    EXPECT_EQ(l->Absences, absences);
    EXPECT_EQ(l->RepasMidi, 1);
    EXPECT_EQ(l->RepasSoir, 1);
    std::string midi;
    LireTotalRepasMidiRecapRepas(midi);
    EXPECT_EQ(midi, "1");
    // a refresh asked while the build runs behind the wait window is not started
    {
        static int builds = 0;
        builds = 0;
        ::essai::GardeCrochet<TProcAttente> attente{ProcPatienterPendantProcedure};
        ProcPatienterPendantProcedure = [](const std::string&, const std::function<void()>& procedure) {
            if (++builds == 1) ActualiserRecapRepasAbsRet();
            procedure();
        };
        ActualiserRecapRepasAbsRet();
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(CompterLignesVisiblesRecapRepas(), uint32_t(eleves));
    }
    const QString png = ::essai::DossierArtefacts() + "/recap-repas-administrateur.png";
    EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();

    // the absence column's hint over its title, on the right button
    {
        TVyxStringList* l = r->ListeRecapRepasAbsRet->Liste;
        vcl::TRect t;
        l->RectangleCellule(3, 0, t);
        const QPoint titre((t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2);
        QTest::mousePress(l->Client(), Qt::RightButton, {}, titre);
        ASSERT_NE(Fantome, nullptr);
        EXPECT_EQ(Fantome->Caption(), TraduireCle("TvlAffRecapRepasAbsRetNbrDemiJournees"));
        QTest::mouseRelease(l->Client(), Qt::RightButton, {}, titre);
        essai_coquille::TournerJusquAOisivete();
    }

    // cumulate by class ticked in the criteria panel: the class rows alone, the class column first
    QCheckBox* cumul = FicheCriteresSelectionAbsRet()->CBCumulParClasse;
    ASSERT_TRUE(cumul->isVisibleTo(f));
    ASSERT_FALSE(cumul->isChecked());
    QTest::mouseClick(cumul, Qt::LeftButton, {}, QPoint(8, cumul->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(CriteresRecapitulatifs().CumulParClasse);
    EXPECT_EQ(r->ListeRecapRepasAbsRet->LireNomColonneAffichee(1), "ColRecapRepasClasses");
    const int classes = LignesDonnees();
    ASSERT_GT(classes, 0);
    EXPECT_LT(classes, eleves + 1);
    const LigneRecapRepas* classe = LigneRecapRepasALaPosition(1);
    ASSERT_NE(classe, nullptr);
    ASSERT_EQ(classe->Eleve, 0u);
    std::string n;
    LireNombreElevesLigneRecapRepas(*classe, n);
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
    EXPECT_TRUE(RecapRepasAbsRet.Lignes.Vide());
}

} // namespace
} // namespace tvl
