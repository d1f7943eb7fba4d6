// The day table in the real program on the demonstration base, the administrator logged in: the
// school-life tab and its recaps page clicked, view 3 chosen in the host, a column per worked day of
// the week shown with its pupils' rows and the totals around them, the vertical bar scrolling the
// pupils with the mouse, and the view left with its tables freed. A picture of the table.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>

#include "Artefacts.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "RecapitulatifsDemoEssai.h"
#include "GardeCrochet.h"
#include "SemainesDemoEssai.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListe.h"
#include "foundation/DateHeure.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/RecapTableau.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {
namespace {

// today a Thursday of the year's third whole week
class RecapTableauDemo : public essai_demo::FenetreSurDemo, public ::essai_demo::GardesRecapitulatifsDemo<3, 3> {
public:
};

TEST_F(RecapTableauDemo, LeTableauParJourDeLaSemaine) {
    // Low enough that the week's pupils overflow the list.
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 560));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    const uint8_t vueAvant = VueStatAbsenceRetard();

    // The host's view buttons come with its builder: the view is chosen as they will choose it.
    ChoisirVueStatAbsenceRetard(kVueRecapTableau, 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapTableau);
    TFicheAffichageRecapTableauAbsRet* f3 = FicheRecapTableauAbsRet();
    ASSERT_NE(f3, nullptr);
    EXPECT_EQ(RecapTableauAbsRetActif, &RecapTableauAbsRet);
    EXPECT_TRUE(static_cast<QWidget*>(f3->PanelAffichageRecapTableauAbsRet)->isVisibleTo(f));

    // One column per worked day of the shown period.
    uint32_t jours = 0;
    for (double d = VieScolaire.DateDebut; d <= VieScolaire.DateFin + 0.5; d += 1)
        if (EstJourOuvre(CalculerIndiceJourDate(d)) && !EstJourFerie(d)) ++jours;
    ASSERT_GT(jours, 0u);
    EXPECT_EQ(NombreColonnesRecapTableau(), jours);
    EXPECT_EQ(f3->ListeRecapTableauAbsRet->ColCount(), int(jours) + 2);
    EXPECT_EQ(f3->ListeRecapTableauTotalVert->ColCount(), int(jours) + 2);
    const int lignes = int(NombreLignesRecapTableau());
    EXPECT_GT(lignes, 0) << "the demonstration week has absences or lateness";
    EXPECT_EQ(f3->ListeRecapTableauAbsRet->RowCount(), lignes + 2);
    EXPECT_EQ(f3->ListeRecapTableauTotalHrz->RowCount(), lignes + 2);

    const QString png = ::essai::DossierArtefacts() + "/recap-tableau-administrateur.png";
    EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();

    // The vertical bar, clicked below its handle, scrolls the pupils of both lists together.
    QScrollBar* barre = f3->ScrollBarVert;
    ASSERT_TRUE(barre->isEnabled()) << lignes << " rows";
    EXPECT_FALSE(f3->ScrollBarHrz->isEnabled()) << "a week's columns fit";
    const int haut = f3->ListeRecapTableauAbsRet->TopRow();
    QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() / 2, barre->height() - 25));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_GT(barre->value(), 0);
    EXPECT_EQ(f3->ListeRecapTableauAbsRet->TopRow(), haut + barre->value());
    EXPECT_EQ(f3->ListeRecapTableauTotalHrz->TopRow(), f3->ListeRecapTableauAbsRet->TopRow());
    const QString pngDefile = ::essai::DossierArtefacts() + "/recap-tableau-defile-administrateur.png";
    EXPECT_TRUE(f->grab().save(pngDefile, "PNG")) << pngDefile.toStdString();

    // Leaving the view frees its tables.
    ChoisirVueStatAbsenceRetard(vueAvant, 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(FicheRecapTableauAbsRet(), nullptr);
    EXPECT_EQ(RecapTableauAbsRetActif, nullptr);
    EXPECT_TRUE(RecapTableauAbsRet.Eleves.empty());
    EXPECT_TRUE(RecapTableauAbsRet.Cases.empty());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The layout of the table once shown: fonts by width class, the bottom row by height class, day
// columns sharing the room left within their bounds, merged titles, and no stray strip of a row
// the list shows only in part.
TEST_F(RecapTableauDemo, LaDispositionSuitLesClassesDeLaFenetre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 560));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    const uint8_t vueAvant = VueStatAbsenceRetard();
    ChoisirVueStatAbsenceRetard(kVueRecapTableau, 0);
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageRecapTableauAbsRet* f3 = FicheRecapTableauAbsRet();
    ASSERT_NE(f3, nullptr);
    ASSERT_NE(DispositionFenetrePrincipale, nullptr);
    const int classe = DispositionFenetrePrincipale->ClasseLargeur, classeHauteur = DispositionFenetrePrincipale->ClasseHauteur;
    ASSERT_GE(classe, 1);
    ASSERT_LE(classe, 6);

    // Pupil, class, total, smallest and largest day width; the font sizes, large and normal.
    const int largeurs[6][5] = {{60, 60, 20, 24, 40}, {60, 50, 25, 24, 40}, {95, 75, 30, 26, 50},
                                {120, 100, 33, 28, 60}, {140, 130, 36, 30, 70}, {170, 160, 40, 32, 80}};
    const int polices[2][6] = {{7, 7, 7, 8, 8, 8}, {8, 8, 9, 10, 10, 10}};
    const int* d = largeurs[classe - 1];
    TVyxStringList* liste = f3->ListeRecapTableauAbsRet;
    for (TVyxStringList* l : {liste, f3->ListeRecapTableauTotalHrz, f3->ListeRecapTableauTotalVert, f3->ListeRecapTableauTotalHrzVert})
        EXPECT_EQ(l->Font().Size(), polices[GrandesPolices ? 1 : 0][classe - 1]) << l->objectName().toStdString();
    EXPECT_EQ(liste->LireLargeurColonneNommee("1"), d[0]);
    EXPECT_EQ(liste->LireLargeurColonneNommee("2"), d[1]);
    EXPECT_EQ(f3->ListeRecapTableauTotalHrz->LireLargeurColonneNommee("4"), d[2]);
    const int jours = int(NombreColonnesRecapTableau());
    ASSERT_GT(jours, 0);
    const int jour = liste->LireLargeurColonneNommee("3");
    EXPECT_EQ(jour % 2, 0);
    EXPECT_GE(jour, d[3]);
    EXPECT_LE(jour, d[4]);
    const int trait = liste->ListLineWidth();
    const int reste = liste->LargeurClient() - d[0] - d[1] - 2 * trait;
    if (jour < d[4]) {
        EXPECT_GE(jours * (jour + trait), reste) << "the days fill the room left";
    }
    if (jour > d[3]) {
        EXPECT_LT(jours * (jour - 2 + trait), reste) << "no wider than the room left needs";
    }
    EXPECT_EQ(f3->ListeRecapTableauTotalVert->LireLargeurColonneNommee(std::to_string(jours + 2)), jour);
    // The bottom list: one row of the height class plus 4, beside the right-hand totals.
    EXPECT_EQ(f3->ListeRecapTableauTotalVert->DefaultRowHeight(), HauteurLigneListe(classeHauteur));
    EXPECT_EQ(f3->ListeRecapTableauTotalVert->height(), HauteurLigneListe(classeHauteur) + 4);
    EXPECT_EQ(f3->PanelTotauxHrz->width(), 4 * (d[2] + trait) + f3->ScrollBarVert->width() + 10);

    // Merged titles: the pupils' title over both rows, "Absences" over the first two totals.
    vcl::TRect titre = vcl::Rect(0, 0, 10, 10);
    liste->EtendreCelluleFusionnee("1", 1, 0, titre);
    EXPECT_EQ(titre.Bottom, 10 + liste->DefaultRowHeight() + trait);
    TVyxStringList* droite = f3->ListeRecapTableauTotalHrz;
    vcl::TRect absences = vcl::Rect(0, 0, 10, 10);
    droite->EtendreCelluleFusionnee("1", 1, 0, absences);
    EXPECT_EQ(absences.Right, 10 + droite->LireLargeurColonneNommee("2") + droite->ListLineWidth());
    EXPECT_EQ(absences.Bottom, 10);

    // Below the last whole row the list is white (or its lines): no colour of a half-shown row.
    const int hauteur = liste->DefaultRowHeight() + trait;
    const int entieres = (liste->HauteurClient() - 2 * hauteur) / hauteur;
    ASSERT_GT(int(NombreLignesRecapTableau()), entieres) << "a row shown in part";
    const QImage image = liste->Client()->grab().toImage();
    int couleurs = 0;
    for (int y = 2 * hauteur + entieres * hauteur; y < image.height(); ++y)
        for (int x = d[0] + d[1]; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.saturation() > 40) ++couleurs;
        }
    EXPECT_EQ(couleurs, 0);

    // Over a month the days overflow: the horizontal bar at its end shows the last day whole.
    int32_t annee = 0, mois = 0, jourMois = 0;
    DecoderDate(VieScolaire.DateDebut, annee, mois, jourMois);
    VieScolaire.DateDebut = EncoderDate(annee, mois, 1);
    VieScolaire.DateFin = EncoderDate(mois == 12 ? annee + 1 : annee, mois == 12 ? 1 : mois + 1, 1) - 1;
    ActualiserRecapTableauAbsRet();
    essai_coquille::TournerJusquAOisivete();
    QScrollBar* barre = f3->ScrollBarHrz;
    ASSERT_TRUE(barre->isEnabled()) << NombreColonnesRecapTableau() << " days";
    for (int k = 0; k < 60 && barre->value() < barre->maximum(); ++k) {
        QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() - 25, barre->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(barre->value(), barre->maximum());
    TInfosDessin infos;
    liste->CalculerInfosDessin(infos);
    EXPECT_EQ(infos.DerniereColComplete, liste->ColCount() - 1) << "left column " << liste->LeftCol();
    EXPECT_EQ(f3->ListeRecapTableauTotalVert->LeftCol(), liste->LeftCol());
    const QString png = ::essai::DossierArtefacts() + "/recap-tableau-mois-fin-administrateur.png";
    EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();

    ChoisirVueStatAbsenceRetard(vueAvant, 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(FicheRecapTableauAbsRet(), nullptr);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Over a period without a school day (a closed weekday) the table has no day column: the refresh
// goes to its end all the same, the pupils' and classes' totals below as wide as the columns above.
TEST_F(RecapTableauDemo, UnePeriodeSansJourDeClasse) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
    const uint8_t vueAvant = VueStatAbsenceRetard();
    ChoisirVueStatAbsenceRetard(kVueRecapTableau, 0);
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageRecapTableauAbsRet* f3 = FicheRecapTableauAbsRet();
    ASSERT_NE(f3, nullptr);
    double ferme = VieScolaire.DateDebut;
    while (ferme < VieScolaire.DateDebut + 7 && EstJourOuvre(CalculerIndiceJourDate(ferme))) ferme += 1;
    ASSERT_FALSE(EstJourOuvre(CalculerIndiceJourDate(ferme))) << "a week has a closed day";
    VieScolaire.DateDebut = VieScolaire.DateFin = ferme;
    EXPECT_NO_THROW(ActualiserRecapTableauAbsRet());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(NombreColonnesRecapTableau(), 0u);
    TVyxStringList* liste = f3->ListeRecapTableauAbsRet;
    TVyxStringList* bas = f3->ListeRecapTableauTotalVert;
    EXPECT_EQ(liste->RowCount(), int(NombreLignesRecapTableau()) + 2);
    const int largeurs[6][2] = {{60, 60}, {60, 50}, {95, 75}, {120, 100}, {140, 130}, {170, 160}};
    ASSERT_NE(DispositionFenetrePrincipale, nullptr);
    const int* d = largeurs[std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 6) - 1];
    EXPECT_EQ(liste->LireLargeurColonneNommee("1"), d[0]);
    EXPECT_EQ(liste->LireLargeurColonneNommee("2"), d[1]);
    EXPECT_EQ(bas->LireLargeurColonneNommee("1"), d[0]);
    EXPECT_EQ(bas->LireLargeurColonneNommee("2"), d[1]);
    const QString png = ::essai::DossierArtefacts() + "/recap-tableau-sans-jour-administrateur.png";
    EXPECT_TRUE(f->grab().save(png, "PNG")) << png.toStdString();

    ChoisirVueStatAbsenceRetard(vueAvant, 0);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(FicheRecapTableauAbsRet(), nullptr);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
