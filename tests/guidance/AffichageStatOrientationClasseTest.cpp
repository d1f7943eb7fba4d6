// The orientation rates screen docked in a host, on the school of EcoleStatOrientation.h, driven
// with the mouse: two steps and their lists, the level buttons of a pupil second, a widened column
// given to the lower list, a model without shown rubrique or deleted meanwhile, the models' editor
// and the columns dialog, each change of which writes the model once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "EcoleStatOrientation.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclBtns.h"
#include "controls/VclSelec.h"
#include "dialogs/ListeSelection.h"
#include "guidance/AffichageStatOrientationClasse.h"
#include "guidance/ChoixEtapesOrientation.h"
#include "guidance/ChoixVueOrientation.h"
#include "guidance/PersonnalisationStatOrientation.h"
#include "guidance/impressions/ImpOrientationStatistique.h"
#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "print/PagesDessineesEssai.h"
#include "print/options/ProprietesImpression.h"
#include "objectdb/Traduction.h"
#include "recordstore/TablesModifiees.h"

using namespace tvl;

namespace {

class AffichageStatOrientation : public essai::EcoleStatOrientation {
protected:
    void SetUp() override {
        essai::EcoleStatOrientation::SetUp();
        InitialiserAffichageStatOrientationClasse();
        SelectionRessources[kVueRessourceClasses].Definir(classes);
        DefinirModeleChoisiStatOrientation(modele);
        DefinirEtapesChoisies(0, 0);
        hote_ = std::make_unique<QWidget>();
        hote_->resize(1200, 700);
        hote_->show();
    }
    void TearDown() override {
        FermerStatOrientationClasse();
        hote_.reset();
        FinaliserAffichageStatOrientationClasse();
        SelectionRessources[kVueRessourceClasses].Vider();
        essai::EcoleStatOrientation::TearDown();
    }
    TFicheAffichageStatOrientationClasse* Ouvrir() {
        AfficherStatOrientationClasse(hote_.get(), 0);
        QApplication::processEvents();
        return FicheAffichageStatOrientationClasse;
    }
    // The step chooser's rows of these kinds clicked, the others left unselected.
    static void ChoisirEtapes(std::initializer_list<uint8_t> genres) {
        QListWidget* l = ListeChoixEtapes();
        ASSERT_NE(l, nullptr);
        for (uint8_t g : genres)
            for (int i = 0; i < l->count(); ++i)
                if (GenreLigneChoixEtapes(i + 1, GenrePeriodesClasses()) == g)
                    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
        QApplication::processEvents();
    }
    std::unique_ptr<QWidget> hote_;
};

TEST_F(AffichageStatOrientation, DeuxEtapesBoutonsEtLargeurs) {
    TFicheAffichageStatOrientationClasse* f = Ouvrir();
    ASSERT_NE(f, nullptr);
    // no step chosen: no panel
    EXPECT_FALSE(f->Haut.Panel->isVisible());
    // trimester classes: six rows; the effective orientation, then the council decision
    ASSERT_EQ(ListeChoixEtapes()->count(), 6);
    ASSERT_NO_FATAL_FAILURE(ChoisirEtapes({6, 4}));
    EXPECT_EQ(EtapeHauteChoisie(), 4) << "the upper step is the upper row";
    EXPECT_EQ(EtapeBasseChoisie(), 6);
    ASSERT_TRUE(f->Haut.Panel->isVisible());
    ASSERT_TRUE(f->Bas.Panel->isVisible());
    EXPECT_LT(f->Haut.Panel->height(), f->PanelDroite->height() / 2 + 1);
    // a third row chosen keeps the two upper ones
    ASSERT_NO_FATAL_FAILURE(ChoisirEtapes({5}));
    EXPECT_EQ(EtapeHauteChoisie(), 4);
    EXPECT_EQ(EtapeBasseChoisie(), 5);
    // level 1: each list shows its two classes
    EXPECT_EQ(f->Haut.Liste->RowCount(), 3);
    EXPECT_EQ(f->Bas.Liste->RowCount(), 3);
    EXPECT_EQ(f->Haut.Titre->Caption(), LibelleEtape(4, true, GenrePeriodesClasses()));
    // the level buttons: 1 to 4 without a pupil rubrique
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f->BoutonsNiveaux[size_t(i)]->isVisible()) << i;
    EXPECT_FALSE(f->BoutonsNiveaux[4]->isVisible());
    QTest::mouseClick(f->BoutonsNiveaux[3], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(NiveauDetailStatOrientation, 4);
    EXPECT_EQ(f->Haut.Liste->RowCount(), 15);
    test::SauverImage(hote_.get(), "stat-orientation-deux-etapes-ecran-seul");

    // the upper list's Classe column widened by the mouse: the lower list follows; nobody may
    // change the lists here, so the model keeps its width
    TVyxStringList* l = f->Haut.Liste;
    const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne("Classe")) - 1;
    vcl::TRect r;
    l->RectangleCellule(col, 0, r);
    const QPoint bord(r.Right, (r.Top + r.Bottom) / 2);
    const int avant = l->LireLargeurColonneNommee("Classe");
    QTest::mousePress(l->Client(), Qt::LeftButton, {}, bord);
    QTest::mouseMove(l->Client(), bord + QPoint(30, 0));
    QTest::mouseRelease(l->Client(), Qt::LeftButton, {}, bord + QPoint(30, 0));
    QApplication::processEvents();
    EXPECT_EQ(l->LireLargeurColonneNommee("Classe"), avant + 30);
    EXPECT_EQ(f->Bas.Liste->LireLargeurColonneNommee("Classe"), avant + 30);
    EXPECT_EQ(Modele().Largeurs[kRubStatClasse][TailleAffichageStatOrientation()], uint32_t(avant));

    // the pupil second: buttons 1 and 2 (bis)
    ModeleOrientation m = Modele();
    m.Visibles[kRubStatEleve] = 1;
    std::swap(m.Ordres[kRubStatEleve], m.Ordres[kRubStatOrientation]);
    ASSERT_TRUE(EcrireModeleStatOrientation(modele, m));
    RecalculerStatOrientationClasse();
    EXPECT_TRUE(f->BoutonsNiveaux[0]->isVisible());
    EXPECT_TRUE(f->BoutonsNiveaux[4]->isVisible());
    for (int i : {1, 2, 3, 5})
        EXPECT_FALSE(f->BoutonsNiveaux[size_t(i)]->isVisible()) << i;
}

TEST_F(AffichageStatOrientation, SansRubriqueOuModeleSupprime) {
    TFicheAffichageStatOrientationClasse* f = Ouvrir();
    ASSERT_NO_FATAL_FAILURE(ChoisirEtapes({4}));
    ASSERT_TRUE(f->Haut.Liste->isVisible());
    EXPECT_FALSE(f->Bas.Panel->isVisible()) << "one step: the lower pair hidden";
    const std::string message = TraduireCle("EcnAffStatOrientationClassePasDeRubrique");
    // every rubrique hidden: the message, no list
    ModeleOrientation m = Modele();
    for (int r = 0; r < kNombreRubriquesOrientation; ++r)
        m.Visibles[r] = 0;
    ASSERT_TRUE(EcrireModeleStatOrientation(modele, m));
    RecalculerStatOrientationClasse();
    EXPECT_FALSE(f->Haut.Liste->isVisible());
    EXPECT_TRUE(f->Haut.Message->isVisible());
    EXPECT_EQ(f->Haut.Message->Caption(), message);
    test::SauverImage(hote_.get(), "stat-orientation-sans-rubrique-ecran-seul");
    // the chosen model deleted meanwhile: the combo shows no item and no list shows
    ASSERT_TRUE(StockageAllerAuRecord(UniteModelesOrientation().Table(), modele));
    ModelesOrientationSupprimer();
    ASSERT_TRUE(ModelesOrientationCreer("AUTRE"));
    f->RemplirModeles();
    RecalculerStatOrientationClasse();
    EXPECT_EQ(f->CBModeleOrientation->currentIndex(), -1);
    EXPECT_FALSE(f->Haut.Liste->isVisible());
    EXPECT_EQ(f->Haut.Message->Caption(), message);
}

TEST_F(AffichageStatOrientation, EditeurDesModeles) {
    TFicheAffichageStatOrientationClasse* f = Ouvrir();
    ASSERT_NO_FATAL_FAILURE(ChoisirEtapes({4}));
    ASSERT_TRUE(ModelesOrientationCreer("BIS"));
    const uint32_t bis = NumeroCourant(UniteModelesOrientation());
    int ouvertures = 0;
    {
        // the models listed by name; BIS chosen and validated
        test::Repondeur<TFicheListeSelection> utilisateur([&](TFicheListeSelection* d) {
            ++ouvertures;
            test::SauverImage(d, "stat-orientation-modeles-ecran-seul");
            // under the title and the creation row, in the editor's order: ESSAI then BIS
            TVyxCustomList* l = d->ListeSelection->Liste;
            vcl::TRect r;
            l->RectangleCellule(0, 3, r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
            QApplication::processEvents();
            EXPECT_EQ(l->NombreLignesSelectionnees(), 1);
            EXPECT_TRUE(d->BtnValider->isEnabled());
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        QTest::mouseClick(f->BtnLieuNaissance, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(ModeleChoisiStatOrientation(), bis);
    EXPECT_EQ(f->CBModeleOrientation->currentText().toStdString(), "BIS");
}

TEST_F(AffichageStatOrientation, PersonnalisationUneEcritureParChangement) {
    TFicheAffichageStatOrientationClasse* f = Ouvrir();
    ASSERT_NO_FATAL_FAILURE(ChoisirEtapes({4}));
    int changements = 0;
    const int ticket = SuivreTablesModifiees([&](const std::set<std::string>& tags) { changements += int(tags.count(".MOO")); });
    int ouvertures = 0;
    uint32_t ecritures = 0;
    {
        test::Repondeur<TFicheParamOrientation> utilisateur([&](TFicheParamOrientation* d) {
            ++ouvertures;
            TVyxSelection* s = d->VyxSelectionColonnes;
            ASSERT_EQ(s->ElementsDestination.Nombre, 2u);
            EXPECT_EQ(s->ElementsDestination[1], uint32_t(kRubStatClasse));
            EXPECT_EQ(s->ElementsDestination[2], uint32_t(kRubStatOrientation));
            test::SauverImage(d, "stat-orientation-personnalisation-ecran-seul");
            // the first shown column moved below the second: one write
            TVyxStringList* dest = s->ListeDestination;
            vcl::TRect r;
            dest->RectangleCellule(0, dest->FixedRows(), r);
            QTest::mouseClick(dest->Client(), Qt::LeftButton, {}, QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
            QApplication::processEvents();
            s->BtnBas->Click();
            QApplication::processEvents();
            ecritures = d->Ecritures;
            QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(f->SButtonParamOrientation, Qt::LeftButton);
        QApplication::processEvents();
    }
    CesserSuiviTables(ticket);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(ecritures, 1u);
    EXPECT_EQ(changements, 1);
    // the codes follow the new order, and so do the grouping levels after the refresh
    EXPECT_EQ(Modele().Ordres[kRubStatOrientation], 1u);
    EXPECT_EQ(Modele().Ordres[kRubStatClasse], 2u);
    ASSERT_TRUE(StatOrientationAllerALaLigne(1, 0));
    EXPECT_EQ(StatOrientationTexte(kRubStatOrientation), "2GT");
    EXPECT_EQ(StatOrientationTexte(kRubStatClasse), "");
}

TEST_F(AffichageStatOrientation, ImprimerSansLigneRefuse) {
    // shown but no step chosen: the print command answers, the printout finds nothing to print
    test::ImprimantesEssai imprimantes;
    essai::GardeCrochet<TProcAfficherMessage> garde{ProcAfficherMessage};
    std::vector<std::string> messages;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        return int(vcl::mrOk);
    };
    ASSERT_NE(Ouvrir(), nullptr);
    EXPECT_TRUE(LancerImpOrientationStatistique(true));
    {
        TFicheImpOrientationStatistique fiche;
        EXPECT_FALSE(fiche.Imprimer(false));
        EXPECT_EQ(fiche.DernierPassage.Lignes, 0u);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie"));
    // closed: the command no longer asks this printout
    FermerStatOrientationClasse();
    EXPECT_FALSE(LancerImpOrientationStatistique(true));
    if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impOrientationStatistique"))
        p->Vider();
}

} // namespace
