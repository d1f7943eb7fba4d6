// The criteria column of the recaps in the real program on the demonstration base, the
// administrator logged in, today a Wednesday of the year's second whole week: on the recaps page
// the recap list shows the criteria rows one under the other inside the column, and lends the
// counting choice and the not-settled box to the host's title strip, wholly inside it and working
// with the mouse; the day table shows the status choice with its legend and the table's legend.
// Pictures of both views and of the title strip.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "RecapitulatifsDemoEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/RecapListe.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"

namespace tvl {
namespace {

class CriteresRecapDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<2, 2> {
public:
    ::essai::GardeCrochet<int> tri_{ColonneTriRecapListe};
    ::essai::GardeCrochet<bool> absences_{AfficherAbsencesRecap}, retards_{AfficherRetardsRecap};
    ::essai_demo::GardeContexteRecapListeDemo contexteListe_;
    // the not-settled box writes the criteria record; the views shown move the groups' last views
    struct GardeCriteresRecapDemo {
        bool nonReglees = CriteresRecapitulatifs().NonReglesSeulement;
        std::array<uint8_t, 3> dernieres{};
        GardeCriteresRecapDemo() {
            for (uint8_t g = 0; g < 3; ++g) dernieres[g] = DerniereVueGroupeStatAbsenceRetard(g);
        }
        ~GardeCriteresRecapDemo() {
            CriteresRecapitulatifs().NonReglesSeulement = nonReglees;
            for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres[g]);
        }
    } criteres_;

    void CliquerBouton(const char* nom) {
        QWidget* b = f->findChild<QWidget*>(nom);
        ASSERT_NE(b, nullptr) << nom;
        ASSERT_TRUE(b->isVisibleTo(f)) << nom;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    bool Montre(QWidget* w) const { return w->isVisibleTo(f); }
    // The widget's rectangle in that ancestor's coordinates.
    static QRect Dans(QWidget* w, QWidget* ancetre) { return QRect(w->mapTo(ancetre, QPoint(0, 0)), w->size()); }
};

TEST_F(CriteresRecapDemo, LaListeEtLeTableauMontrentLeursCriteres) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    if (VueStatAbsenceRetard() != kVueRecapListe) {
        ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnRecapListe"));
    }
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapListe);
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet();
    ASSERT_NE(hote, nullptr);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(CriteresCourants, &CriteresRecapitulatifs());

    // the rows of the list, in their order, one under the other, inside the column
    QWidget* colonne = hote->PanelCriteresOuListe;
    const std::vector<TVyxPanel*> lignes{c->PanelSelectionClasses, c->PanelSelectionMotifsAbsences, c->PanelSelectionMinimumAbsence,
                                         c->PanelSelectionMinimumAbsenceEleve, c->PanelSelectionMotifsRetards, c->PanelDureeRetard};
    int bas = 0;
    for (TVyxPanel* l : lignes) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_TRUE(Montre(l));
        const QRect r = Dans(l, colonne);
        EXPECT_GE(r.top(), bas);
        EXPECT_TRUE(colonne->rect().contains(r)) << "inside the column";
        bas = r.bottom() + 1;
    }
    for (TVyxPanel* l : {c->PanelSelectionRegime, c->PanelSelectionChoix, c->PanelCriteresAffichageAbsence, c->PanelLegendeTableau,
                         c->PanelChoixPourTaux, c->PanelBtnAffichageLigneColonne})
        EXPECT_FALSE(Montre(l)) << l->objectName().toStdString();
    EXPECT_TRUE(Montre(c->CBCumulParClasse));

    // lent to the title strip: both wholly inside it, apart
    QWidget* bandeau = hote->PanelTitreEtChoixComptabilisationAffichageStatistiques;
    ASSERT_TRUE(Montre(c->CBRA));
    ASSERT_TRUE(Montre(c->ComboChoixComptabilisation));
    const QRect caseRA = Dans(c->CBRA, bandeau), comptage = Dans(c->ComboChoixComptabilisation, bandeau);
    EXPECT_TRUE(bandeau->rect().contains(caseRA)) << "box " << caseRA.x() << "," << caseRA.y() << " " << caseRA.width() << "x" << caseRA.height();
    EXPECT_TRUE(Dans(c->ComboChoixComptabilisation->parentWidget(), bandeau).contains(comptage) && bandeau->rect().contains(comptage))
        << "choice " << comptage.x() << "," << comptage.y() << " " << comptage.width() << "x" << comptage.height() << " in "
        << Dans(c->ComboChoixComptabilisation->parentWidget(), bandeau).width() << "x" << bandeau->height();
    EXPECT_FALSE(caseRA.intersects(comptage));
    EXPECT_EQ(c->ComboChoixComptabilisation->currentIndex(), int(CriteresRecapitulatifs().Comptabilisation));
    test::SauverImage(f, "recap-criteres-liste-administrateur");
    test::SauverImage(bandeau, "recap-criteres-liste-bandeau-administrateur");

    // the box with the mouse: the record, then the list's copy at its refresh
    const bool avant = CriteresRecapitulatifs().NonReglesSeulement;
    QTest::mouseClick(c->CBRA, Qt::LeftButton, {}, QPoint(8, c->CBRA->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(CriteresRecapitulatifs().NonReglesSeulement, !avant);
    EXPECT_EQ(RecapListeAbsRet.NonReglesSeulement, !avant) << "the list computed again";
    QTest::mouseClick(c->CBRA, Qt::LeftButton, {}, QPoint(8, c->CBRA->height() / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(CriteresRecapitulatifs().NonReglesSeulement, avant);

    // the day table: the status choice and its legend, the table's legend, nothing in the title strip
    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnRecapTableau"));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapTableau);
    c = FicheCriteresSelectionAbsRet();
    ASSERT_NE(c, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{c->PanelSelectionClasses, c->PanelSelectionMotifsAbsences, c->PanelSelectionMotifsRetards,
                                                      c->PanelCriteresAffichageAbsence, c->ComboChoixStatut, c->PanelCouleurClaire,
                                                      c->PanelCouleurFoncee, c->PanelLegendeTableau}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(Montre(w));
        EXPECT_TRUE(colonne->rect().contains(Dans(w, colonne))) << "inside the column";
    }
    for (QWidget* w : std::initializer_list<QWidget*>{c->CBCumulParClasse, c->PanelSelectionMinimumAbsence, c->PanelDureeRetard,
                                                      c->PanelChoixComptabilisation, c->CBRA})
        EXPECT_FALSE(Montre(w)) << w->objectName().toStdString();
    EXPECT_FALSE(Montre(hote->PanelChoixComptabilisationStatistiques));
    EXPECT_EQ(c->ComboChoixStatut->currentIndex(), int(CriteresRecapitulatifs().GenreStatut));
    EXPECT_GT(Dans(c->PanelLegendeTableau, colonne).top(), Dans(c->PanelCriteresAffichageAbsence, colonne).bottom())
        << "the table's legend below the status";
    test::SauverImage(f, "recap-criteres-tableau-administrateur");

    ASSERT_NO_FATAL_FAILURE(CliquerBouton("BtnRecapListe"));
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
