// The per-pupil recap's screen docked as in the pupil file over the timetable of essai::EmploiDuTemps:
// an absence clicked with the mouse makes its subjects bold with their minutes, none chosen leaves
// the selection column empty; the lists keep their rows when the shared row table is filled
// elsewhere; a base without courses hides the subject detail; a pupil who takes no meals has no meal
// panel; two pupils get the message instead of lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclPanel.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "schoollife/pupil/RecapAbsRet.h"
#include "schoollife/pupil/RecapAbsRetEcran.h"
#include "tables/EssaiCours.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/TvlAbsence.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class RecapAbsRetEcran_ : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<EtatAffichagePeriodes> periodes_{AffichagePeriodes};
    essai::GardeCrochet<PasGrilleHoraire> grille_{GrilleHoraireBase};
    essai::GardeCrochet<uint8_t> choix_{ChoixAffichageAbsRet}, mode_{ModeDemiJourneesRecapAbsRet};
    TVyxPanel hote;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        GrilleHoraireBase = PasGrilleHoraire{};
        AffichagePeriodes.Selection.DateDebut = Q::Jour(14);
        AffichagePeriodes.Selection.DateFin = Q::Jour(25);
        hote.SetBounds(0, 0, 1200, 700);
        hote.show();
    }
    void TearDown() override {
        RetirerRecapAbsRet();
        LibererFichesOuvertes();
        SelectionRessources.Reinitialiser();
        EssaiEmploiDuTemps::TearDown();
    }
    void Docker(const std::vector<uint32_t>& eleves) {
        SelectionRessources.Genre = kVueRessourceEleves;
        SelectionRessources[kVueRessourceEleves].Definir(eleves);
        AfficherRecapAbsRetFicheEleve(&hote);
        ASSERT_TRUE(RecapAbsRetDansFicheEleve());
        QApplication::processEvents();
    }
    static uint32_t Absence_(uint32_t eleve, uint32_t debut, uint32_t fin) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, debut, fin, 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    static void CliquerRangee(TVyxSortedStringList* l, int rang) {
        vcl::TRect r;
        l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
};

TEST_F(RecapAbsRetEcran_, AbsenceChoisieALaSourisEtDetailParMatiere) {
    Absence_(e.alice, Q::Place(15, 0), Q::Place(18, 3)); // Tuesday and Wednesday maths, Friday's Latin
    Absence_(e.alice, Q::Place(21, 1), Q::Place(21, 1)); // Monday's French
    ASSERT_NO_FATAL_FAILURE(Docker({e.alice}));
    TFicheAffichageRecapAbsRet* f = FicheRecapAbsRet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ChoixAffichageAbsRet, kRecapAbsencesEtRetards) << "the pupil file lists absences and lateness";
    EXPECT_EQ(f->PanelTitreAbsence->Caption(), "  " + TraduireCle("EcnAffRecapAbsRetListeDesAbsences"));
    ASSERT_TRUE(f->ListeRecapAbsence->isVisible());
    EXPECT_EQ(f->ListeRecapAbsence->Liste->RowCount(), 2 + 2);
    EXPECT_TRUE(f->ListeAbsenceDetailParMatiere->isVisible());
    EXPECT_TRUE(f->LabelDetailParMatiere->isVisible());
    ASSERT_EQ(f->Detail().size(), 3u);
    for (const DetailMatiereRecap& d : f->Detail()) EXPECT_FALSE(d.Gras) << d.Libelle << ": nothing chosen yet";
    EXPECT_FALSE(f->PanelListeAbsenceRepas->isVisible()) << "a pupil who takes no meals";

    // the second row, Monday's absence, clicked: only its French is bold, an hour
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(f->ListeRecapAbsence, 1));
    ASSERT_EQ(f->ListeRecapAbsence->NombreLignesSelectionnees(), 1);
    std::vector<std::string> gras;
    for (const DetailMatiereRecap& d : f->Detail())
        if (d.Gras) gras.push_back(d.Libelle + " " + std::to_string(d.MinutesSelection));
    EXPECT_EQ(gras, std::vector<std::string>{"FRANCAIS 60"});
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(f->ListeRecapAbsence, 0));
    gras.clear();
    for (const DetailMatiereRecap& d : f->Detail())
        if (d.Gras) gras.push_back(d.Libelle + " " + std::to_string(d.MinutesSelection));
    EXPECT_EQ(gras, (std::vector<std::string>{"LATIN 120", "MATHS 120"}));

    // the counting mode switched: the list's half-days follow
    f->ComboChoixComptabilisation->setCurrentIndex(1);
    EXPECT_EQ(ModeDemiJourneesRecapAbsRet, kDJRecapCalculees);
}

// The lists draw the rows read when the screen was refreshed: the shared row table filled since with
// another pupil's (as the absence grid or a printout does) changes neither the cells drawn nor the
// absence a click chooses.
TEST_F(RecapAbsRetEcran_, LesListesGardentLeursLignesQuandLaTableSeRemplitAilleurs) {
    Absence_(e.alice, Q::Place(15, 0), Q::Place(18, 3));
    Absence_(e.alice, Q::Place(21, 1), Q::Place(21, 1));
    Absence_(e.bruno, Q::Place(16, 0), Q::Place(16, 0));
    ASSERT_NO_FATAL_FAILURE(Docker({e.alice}));
    TFicheAffichageRecapAbsRet* f = FicheRecapAbsRet();
    ASSERT_NE(f, nullptr);
    const QImage avant = f->ListeRecapAbsence->grab().toImage();
    ASSERT_TRUE(RemplirRecapAbsRetEleve(e.bruno, kRecapAbsences));
    ASSERT_EQ(RecapAbsRetNombreLignes(kEvenementAbsence), 1u);
    f->ListeRecapAbsence->Invalidate();
    QApplication::processEvents();
    EXPECT_TRUE(f->ListeRecapAbsence->grab().toImage() == avant) << "the list drew the other pupil's rows";
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(f->ListeRecapAbsence, 1));
    std::vector<std::string> gras;
    for (const DetailMatiereRecap& d : f->Detail())
        if (d.Gras) gras.push_back(d.Libelle + " " + std::to_string(d.MinutesSelection));
    EXPECT_EQ(gras, std::vector<std::string>{"FRANCAIS 60"}) << "Monday's absence chosen";
}

TEST_F(RecapAbsRetEcran_, SansCoursLeDetailDisparait) {
    Absence_(e.alice, Q::Place(15, 0), Q::Place(15, 3));
    for (uint32_t c : {e.mardi, e.jeudi, e.lundiA, e.lundiB, e.mercrediG1, e.lundi5, e.mercredi5, e.vendrediLatin, e.remplacement, e.permanence})
        CoursSupprimerNumero(c);
    ASSERT_NO_FATAL_FAILURE(Docker({e.alice}));
    TFicheAffichageRecapAbsRet* f = FicheRecapAbsRet();
    ASSERT_TRUE(f->ListeRecapAbsence->isVisible());
    EXPECT_FALSE(f->ListeAbsenceDetailParMatiere->isVisible());
    EXPECT_FALSE(f->LabelDetailParMatiere->isVisible());
}

TEST_F(RecapAbsRetEcran_, DeuxElevesLeMessageSansListe) {
    Absence_(e.alice, Q::Place(15, 0), Q::Place(15, 3));
    ASSERT_NO_FATAL_FAILURE(Docker({e.alice, e.bruno}));
    TFicheAffichageRecapAbsRet* f = FicheRecapAbsRet();
    EXPECT_FALSE(f->PanelAffichageDesListes->isVisible());
    EXPECT_FALSE(f->PanelTitreAbsence->isVisible());
    EXPECT_EQ(f->LabelTitrePanelAffichageRecapAbsRet->Caption(), TraduireCle("EcnAffRecapAbsRetMultiSelection"));
    // back to one pupil without absence: the "no absence" title, no list
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.bruno});
    ActualiserRecapAbsRet();
    EXPECT_TRUE(f->PanelAffichageDesListes->isVisible());
    EXPECT_EQ(f->PanelTitreAbsence->Caption(), "  " + TraduireCle("EcnAffRecapAbsRetPasDAbsence"));
    EXPECT_FALSE(f->ListeRecapAbsence->isVisible());
}

} // namespace
