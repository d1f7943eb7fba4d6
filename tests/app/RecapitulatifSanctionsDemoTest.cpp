// The punishment and sanction recap in the real program on the demonstration base, every pupil
// given two punishments and every other one a sanction in the week the discipline tab opens on:
// the administrator reaches the recap page by its tab, sees the invitation to choose a pupil, the
// lists of the pupil clicked in the docked panel with their totals, the multi-selection message for
// two pupils and the lists again for one; the sort cursor dragged onto a column keeps it over a
// refresh; leaving the page hands its period back to the discipline lists. A user who may consult
// punishments only has no kind combo and no sanction list. The same recap as the sanctions page of
// the pupil file, reached from the pupils view: its own title bar and the general period chooser.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "PunitionsEssai.h"
#include "RecapitulatifSanctionsEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/PanelEleves.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/LignesRecapitulatifSanctions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/RecapitulatifSanctions.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/EnsembleDroits.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {
namespace {

using RecapitulatifSanctionsDemo = essai_demo::RecapitulatifSanctionsSurDemo;

TEST_F(RecapitulatifSanctionsDemo, Administrateur) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_NO_FATAL_FAILURE(DonnerPunitionsEtSanctions());
    ASSERT_TRUE(AtteindreRecapitulatif());
    TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(VueRecapitulatifCourante(), kVueRecapitulatifListe);
    EXPECT_TRUE(VieScolaireEcrans.EcranHorsAbsencesAncre()) << "the page keeps its own period";
    EXPECT_TRUE(r->ComboChoixPunitionSanction->isVisible()) << "both rights: the kind is chosen";
    EXPECT_EQ(r->ComboChoixPunitionSanction->count(), 3);
    EXPECT_EQ(FicheRecapitulatif()->PanelTitre->Caption(), "  " + T("EcnAffRecapitulatifPunitionSanctionRecapDesPunitionsEtSanctions"));

    // nobody chosen yet: the invitation in red, no list
    if (!ElevesCourants().empty()) {
        ElevesCourants().clear();
        ActualiserRecapPunitionSanction();
    }
    EXPECT_EQ(Titre(), "   " + T("EcnAffRecapPunitionSanctionSelectionnezEleve"));
    EXPECT_FALSE(r->PanelAffichageDesListes->isVisible());

    ASSERT_NO_FATAL_FAILURE(CliquerEleve(0, false));
    ASSERT_EQ(ElevesCourants().size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    std::string nom;
    FormaterNomEleve(eleve, 3, nom);
    const uint32_t p = Compter<Punition>(punitions_, eleve), s = Compter<Sanction>(sanctions_, eleve);
    EXPECT_EQ(p, 2u);
    EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), p);
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), s);
    EXPECT_EQ(Titre(), T("EcnAffRecapPunitionSanctionListeDesPunitions") + " " + nom);
    EXPECT_TRUE(r->ListeRecapPunition->isVisible());
    EXPECT_EQ(r->ListeRecapPunition->Liste->RowCount(), int(p) + 1);
    EXPECT_EQ(r->PanelTotalitePunition->Caption(), T("EcnAffRecapPunitionSanctionNombreDePunitions") + " " + std::to_string(p));
    EXPECT_EQ(r->PanelTotaliteSanction->Caption(), T("EcnAffRecapPunitionSanctionNombreDeSanctions") + " " + std::to_string(s));
    EXPECT_EQ(r->ListeRecapSanction->isVisible(), s > 0);
    EXPECT_EQ(r->PanelTitreSanction->Caption(),
              T(s > 0 ? "EcnAffRecapPunitionSanctionListeDesSanctions" : "EcnAffRecapPunitionSanctionPasDeSanction") + " " + nom);
    // every nature chosen
    EXPECT_EQ(r->LabelPunitionChoisi->Caption(), "(" + T("EcnAffRecapRepasAbsRetToutes") + ")");
    EXPECT_EQ(r->LabelSanctionChoisi->Caption(), "(" + T("EcnAffListeSanctionToutes") + ")");
    // the first rows in date order: the Monday's detention before the Wednesday's work
    EXPECT_EQ(r->ListeRecapPunition->LireColonneTri(1), "1_P");
    EXPECT_EQ(r->TexteCellule(true, 2, 1), LireEnregistrement<NaturePunition>(NaturePunitionDeGenre(kGenrePunitionRetenue))->Nom.Texte());
    test::SauverImage(f, "recapitulatif-sanctions-administrateur");

    // a second pupil: the message instead of the lists; one pupil again: the lists back
    ASSERT_NO_FATAL_FAILURE(CliquerEleve(1, true));
    ASSERT_EQ(ElevesCourants().size(), 2u);
    EXPECT_FALSE(r->PanelAffichageDesListes->isVisible());
    EXPECT_TRUE(r->LabelTitrePanelAffichageRecapPunitionSanction->isVisible());
    EXPECT_EQ(r->LabelTitrePanelAffichageRecapPunitionSanction->Caption(), T("EcnAffRecapAbsRetMultiSelection"));
    EXPECT_EQ(Titre(), "");
    EXPECT_FALSE(r->PanelChoixPunition->isVisible());
    ASSERT_NO_FATAL_FAILURE(CliquerEleve(0, false));
    ASSERT_EQ(ElevesCourants().size(), 1u);
    EXPECT_TRUE(r->PanelAffichageDesListes->isVisible());
    EXPECT_FALSE(r->LabelTitrePanelAffichageRecapPunitionSanction->isVisible());
    EXPECT_TRUE(r->PanelChoixPunition->isVisible());

    // the cursor dragged onto the nature column: the rows follow it, and a refresh keeps it
    TVyxSortedStringList* liste = r->ListeRecapPunition;
    TCurseurTri* c = liste->Curseur(1);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isVisible());
    const int x = liste->LireAbscisseColonneNommee("2_P") + 10;
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(liste->LireColonneTri(1), "2_P");
    EXPECT_EQ(ColonneTriPunitionsRecap, "2_P");
    std::vector<std::string> natures = {r->TexteCellule(true, 2, 1), r->TexteCellule(true, 2, 2)};
    EXPECT_TRUE(std::is_sorted(natures.begin(), natures.end())) << natures[0] << " / " << natures[1];
    ASSERT_NO_FATAL_FAILURE(CliquerEleve(1, false));
    ASSERT_NO_FATAL_FAILURE(CliquerEleve(0, false));
    EXPECT_EQ(liste->LireColonneTri(1), "2_P");

    // leaving the page hands the period back to the lists
    const double de = CriteresPunitions[0].DemandeDe, a = CriteresPunitions[0].DemandeA;
    auto* onglets = f->findChild<TOngletsVeto*>("OngletSanction");
    ASSERT_NE(onglets, nullptr);
    QTest::mouseClick(onglets->Barre(), Qt::LeftButton, {}, onglets->Barre()->tabRect(kPagePunitions).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(RecapitulatifAffiche());
    EXPECT_FALSE(RecapPunitionSanctionAffichee());
    EXPECT_EQ(TableRecapitulatifSanctions(), nullptr) << "the rows go with the screen";
    EXPECT_EQ(PeriodeListesDisciplineDe, de);
    EXPECT_EQ(PeriodeListesDisciplineA, a);
}

TEST_F(RecapitulatifSanctionsDemo, PunitionsSeules) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserAccesPunition}, 1280, 760));
    ASSERT_NO_FATAL_FAILURE(DonnerPunitionsEtSanctions());
    ASSERT_TRUE(AtteindreRecapitulatif());
    TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GenreRecapitulatifSanctions, kRecapPunitionsSeules);
    EXPECT_FALSE(r->PanelCBPunitionSanction->isVisible()) << "one right: no kind to choose";
    EXPECT_EQ(FicheRecapitulatif()->PanelTitre->Caption(), "  " + T("EcnAffRecapitulatifPunitionSanctionRecapDesPunitions"));
    ASSERT_NO_FATAL_FAILURE(CliquerEleve(0, false));
    EXPECT_TRUE(r->ListeRecapPunition->isVisible());
    EXPECT_FALSE(r->PanelListeSanction->isVisible());
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), 0u) << "the sanctions are not even gathered";
    test::SauverImage(f, "recapitulatif-sanctions-droit-punitions-seul");
}

// Every column of a list within the list, and the list within the screen: no cell cut at the right.
void ColonnesDansLaListe(TVyxSortedStringList* l, QWidget* ecran) {
    if (!l->isVisible()) return;
    EXPECT_LE(l->CalculerLargeurTotale(), l->width()) << l->objectName().toStdString();
    const QPoint droite = l->mapTo(ecran, QPoint(l->width(), 0));
    EXPECT_LE(droite.x(), ecran->width()) << l->objectName().toStdString();
}

TEST_F(RecapitulatifSanctionsDemo, PageSanctionsDeLaFicheEleve) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 760));
    ASSERT_NO_FATAL_FAILURE(DonnerPunitionsEtSanctions());
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    ASSERT_NE(FicheListeEleves(), nullptr);
    TVyxSortedStringList* eleves = FicheListeEleves()->ListeEleves;
    vcl::TRect rang;
    eleves->RectangleCellule(0, eleves->Liste->FixedRows(), rang);
    QTest::mouseClick(eleves->Liste->Client(), Qt::LeftButton, {}, QPoint((rang.Left + rang.Right) / 2, (rang.Top + rang.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 1u);
    const uint32_t eleve = SelectionRessources[kVueRessourceEleves].Premier();

    // the pupil's file fills every column: a reason, a staff requester, work to do; a temporary
    // exclusion with its period, a decider and a comment
    uint32_t agent = 0, objet = 0;
    ParcourirNumeros(UniteAgents().Table(), [&] {
        agent = StockageNumeroRecordCourant(UniteAgents().Table());
        return true;
    });
    ParcourirNumeros(UniteObjetsDossier().Table(), [&] {
        objet = StockageNumeroRecordCourant(UniteObjetsDossier().Table());
        return true;
    });
    ASSERT_NE(agent, 0u);
    ASSERT_NE(objet, 0u);
    const double lundi = LireEnregistrement<Punition>(punitions_.front())->DateDemande;
    Punition p;
    PunitionVider(p);
    p.Eleve = eleve;
    p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    p.DateDemande = lundi + 3;
    p.Duree = 90;
    p.AgentDemandeur = agent;
    p.ObjetDossier = objet;
    p.CommentaireDemande.Affecter("Recopier le r\xE8glement int\xE9rieur");
    ASSERT_TRUE(PunitionCreer(p, false));
    punitions_.push_back(StockageNumeroRecordCourant(UnitePunitions().Table()));
    uint32_t exclusion = 0;
    for (uint32_t n : NaturesSanctionNumeros())
        if (NatureSanctionDonnerGenre(n) == kSanctionExclusionTemporaire) exclusion = n;
    ASSERT_NE(exclusion, 0u);
    Sanction s;
    SanctionVider(s);
    s.Eleve = eleve;
    s.Nature = exclusion;
    s.Date = lundi + 4;
    s.Debut = lundi + 7;
    s.Fin = lundi + 9;
    s.Duree = 3;
    s.Demandeur = agent;
    s.ObjetDossier = objet;
    s.Commentaire.Affecter("D\xE9" "cid\xE9 en conseil de discipline");
    ASSERT_TRUE(SanctionCreer(s));
    sanctions_.push_back(StockageNumeroRecordCourant(UniteSanctions().Table()));

    ASSERT_NE(FicheAffichageDonneeEleve(), nullptr);
    QTest::mouseClick(FicheAffichageDonneeEleve()->BtnAfficherInfosEleves, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->OngletVisible(kFicheSanctions));
    QTabBar* barre = fiche->OngletInfosEleve->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kFicheSanctions).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(RecapPunitionSanctionDansFicheEleve());
    EXPECT_FALSE(RecapitulatifAffiche()) << "no recap page around it";
    TFicheAffichageRecapPunitionSanction* r = FicheRecapPunitionSanction();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->PanelTitre->isVisible()) << "its own title bar";
    EXPECT_FALSE(r->PanelComboClasse->isVisible());
    EXPECT_FALSE(r->PanelCBPunitionSanction->isVisible());
    EXPECT_TRUE(r->PanelPeriode->isVisible()) << "the pupils view: the general period chooser in the title";
    ASSERT_NE(FicheAffichagePeriode, nullptr);
    EXPECT_EQ(FicheAffichagePeriode->PanelPeriode->parentWidget(), r->PanelPeriode);
    // the general period the chooser shows holds the week of every record
    const uint32_t np = Compter<Punition>(punitions_, eleve), ns = Compter<Sanction>(sanctions_, eleve);
    EXPECT_EQ(RecapitulatifSanctionsNombrePunitions(), np);
    EXPECT_EQ(RecapitulatifSanctionsNombreSanctions(), ns);
    std::string nom;
    FormaterNomEleve(eleve, 3, nom);
    EXPECT_EQ(r->PanelTitreListe1->Caption(), T("EcnAffRecapPunitionSanctionListeDesPunitions") + " " + nom);
    EXPECT_EQ(r->PanelTitreSanction->Caption(), T("EcnAffRecapPunitionSanctionListeDesSanctions") + " " + nom);
    EXPECT_EQ(r->ListeRecapPunition->Liste->RowCount(), int(np) + 1);
    EXPECT_EQ(r->ListeRecapSanction->Liste->RowCount(), int(ns) + 1);
    ColonnesDansLaListe(r->ListeRecapPunition, r->PanelAffichageRecapPunitionSanction);
    ColonnesDansLaListe(r->ListeRecapSanction, r->PanelAffichageRecapPunitionSanction);
    test::SauverImage(f, "fiche-eleve-recapitulatif-sanctions-administrateur");

    // the file reopens on the tab it was left on: the identity, as the next test expects
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kFicheIdentite).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(RecapPunitionSanctionAffichee());
    EXPECT_EQ(TableRecapitulatifSanctions(), nullptr);
}

} // namespace
} // namespace tvl
