// The multi-year follow-up in the real program on the demonstration base, for an administrator
// made on the users screen: the pupil file's multi-year tab, first without any history (the
// explanation, the parameters button disabled), then with two earlier years in the history (one
// column per year, the pupil's name in the title, no kind combo, the years that do not fit beside
// the graphs reached with the table's scroll bar); the parameters button clicked in the file of a
// pupil chosen in the pupils list, whose dialog reads that pupil and whose reference subject moved
// to the displayed side comes into the follow-up at the place of its order; the screen docked in a
// host of the window, where the class-or-level kind and a class are chosen in the levels-and-classes
// chooser with the mouse; and a teacher, given his profile on the profiles screen, who is offered
// the pupil kind only.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "FicheEleveDemoEssai.h"
#include "GardeCrochet.h"
#include "ProfesseursEssai.h"
#include "ScenarioEssai.h"
#include "admin/MotDePasse.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnEleve.h"
#include "results/history/EcnParamAffichageHisto.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "results/history/EcnAffNoteHistorique.h"
#include "results/history/EcnNiveauxEtClasses.h"
#include "results/history/TypeSuiviHistorique.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {
namespace {

// Four tests drive the follow-up screen with simulated clicks and keys, then compare its widgets
// with the global context it fills. Each logs in before the window opens, because the tabs and
// kinds on offer depend on who is connected. History rows are written straight into the tables, so
// a screen already open is left and reopened before it is read again. The form is reached through
// the global FicheAffichageNoteHistorique, read again after a step that may close or rebuild it.
// The followed kind, TypeSuiviHistorique, is global as well and outlives a screen, hence the
// guards around it.
constexpr ::essai::CompteEssai kAdministrateurSuiviPluri{"SP", "SUIVI"};

// The guards are members, so they are built before a test body starts and destroyed after it ends,
// whichever assertion stops it. A test may therefore change the followed kind or the login options
// freely.
class SuiviPluriannuelDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<uint8_t> type_{TypeSuiviHistorique};
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::ConnexionNotes connexion;

    // An administrator typed on the users screen, logged in through the login window; then the window.
    void OuvrirAdministrateur() {
        // The same path serves the creation of the accounts and the connection below, so the login
        // reads the account just typed.
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurSuiviPluri, "Administrateur du suivi"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        // The lambda is the login itself, run by Connecter with the account's credentials. It has
        // to succeed before Ouvrir, as the window is built for the connected user.
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurSuiviPluri, [] { return ConnecterEtChoisirModeAcces({}); }));
        // The size matters to the scroll bar test: at this width the pupil file leaves the table
        // less room than its columns need.
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
    }

    // Rows are counted with the fixed ones, so callers add FixedRows() to a data index. The click
    // lands at the centre: a cell from 40 to 100 is hit at x = 70. Events are run until idle so
    // that the caller reads the state after the click's effects.
    static void CliquerCellule(TVyxStringList* l, int col, int row) {
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }

    // Two earlier years of the pupil in two reference subjects, in one bracket as the archiving writes.
    static void DonnerHistorique(uint32_t eleve) {
        std::vector<uint32_t> metas;
        // The callback answers true once two subjects are held, which ends the walk. A base with
        // fewer than two displayed subjects is caught by the size check that follows.
        ParcourirNumeros(UniteMetaMatieres().Table(), [&] {
            // Hidden subjects are passed over because the follow-up gives them no row, and their
            // history could not be checked on the screen.
            if (MetaMatiereCourante().AfficheeHistorique) metas.push_back(NumeroCourant(UniteMetaMatieres()));
            return metas.size() == 2;
        });
        ASSERT_EQ(metas.size(), 2u);
        const uint32_t annee = SuiviPluriannuelAnneeCourante();
        // The class is looked up over the whole school year, the first day plus 364, so 365 days
        // counting both ends.
        const uint32_t classe = LireClasseEleveEntreDates(eleve, LireCalendrier().PremierJour, LireCalendrier().PremierJour + 364);
        // Declared outside the loops so that its scope covers all four insertions, two years by
        // two subjects.
        TCrochetTable crochet;
        for (uint32_t recul : {1u, 2u})
            for (size_t m = 0; m < metas.size(); ++m) {
                LigneHistorique l;
                l.Annee = annee - recul;
                l.Eleve = eleve;
                l.MetaMatiere = metas[m];
                l.Classe = classe;
                // The averages differ so that cells can be told apart: 11 * 256 + 50 = 2866 and
                // 3122 for last year, 3122 and 3378 for the year before. The class averages, 2816
                // and 3072, depend on the subject only.
                l.MoyenneEleve = TNote((10 + recul + m) * 256 + 50);
                l.MoyenneClasse = TNote((11 + m) * 256);
                HistoriqueAjouterLigne(l);
            }
    }
};

// The steps build on one another in a single window: the file opened without history is the one
// that receives it, and the selection of two pupils comes last because it takes the table away.
TEST_F(SuiviPluriannuelDemo, OngletDeLaFicheEleve) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    // A precondition of the first half: with a history already in the base, the explanation and
    // the disabled button would not be expected.
    ASSERT_EQ(HistoriquesCompterAnnees(), 0u) << "the demonstration base has no history";
    // the screens' calculation context, which the follow-up computes beside without changing
    const uint8_t mode = ModeCalculMoyennes;
    // A copy, not a reference, so that the comparison made after the follow-up has computed would
    // reveal a change.
    const SelectionPeriode selection = ContexteCalculAffiche().Periodes.Selection;
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(eleve, 0u);
    ASSERT_TRUE(fiche->OngletVisible(kFicheSuiviPluriannuel));
    essai_demo::CliquerOngletFiche(fiche, kFicheSuiviPluriannuel);
    TFicheAffichageNoteHistorique* s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr) << "the tab docks the follow-up";
    EXPECT_TRUE(AffichageNoteHistoriqueOuvert());
    EXPECT_FALSE(s->PanelTitreSuivi->isVisible()) << "the pupil kind only: no kind combo";
    EXPECT_TRUE(s->LabelInformation->isVisible());
    EXPECT_EQ(s->LabelInformation->Caption(), TraduireCle("EcnAffNoteHistoriquePourDisposer"));
    EXPECT_FALSE(s->PanelNotes->isVisible());
    EXPECT_FALSE(s->BtnParametres->Enabled()) << "no history: nothing to set";
    test::SauverImage(f, "suivi-pluriannuel-fiche-sans-historique-administrateur");

    // two earlier years; the tab left and clicked again
    ASSERT_NO_FATAL_FAILURE(DonnerHistorique(eleve));
    // The rows were added behind the open screen. Going through another tab closes the follow-up,
    // and coming back builds it again from the tables.
    essai_demo::CliquerOngletFiche(fiche, kFicheIdentite);
    essai_demo::CliquerOngletFiche(fiche, kFicheSuiviPluriannuel);
    // The earlier pointer belongs to the screen closed by the tab change and must not be used
    // again.
    s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(TypeSuiviHistorique, kSuiviEleve);
    // A reference to the global context, so the checks read what the latest opening computed.
    const ContexteSuiviPluriannuel& c = ContexteEcranSuiviPluriannuel;
    ASSERT_GE(c.Annees.size(), 2u);
    // The years run from the oldest to the current one, and the oldest is the one written with
    // recul = 2.
    EXPECT_EQ(c.Annees.front(), SuiviPluriannuelAnneeCourante() - 2);
    EXPECT_GE(c.Lignes.size(), 2u);
    EXPECT_TRUE(s->PanelNotes->isVisible());
    EXPECT_FALSE(s->LabelInformation->isVisible());
    EXPECT_TRUE(s->BtnParametres->Enabled()) << "one pupil chosen and a history";
    EXPECT_EQ(s->ListeHistorique->FixedRows(), 2) << "the year labels and the class names";
    // Each subject takes two rows under the two fixed ones: 5 subjects make 12 rows.
    EXPECT_EQ(s->ListeHistorique->RowCount(), 2 * int(c.Lignes.size()) + 2);
    // One column of labels, then one per year: two past years and the current one make 4.
    EXPECT_EQ(s->ListeHistorique->LireNombreColonnes(), 1 + int(c.Annees.size()));
    const auto e = LireEnregistrement<Eleve>(eleve);
    ASSERT_TRUE(e);
    EXPECT_NE(s->LabelTitre->Caption().find(e->Nom.Texte()), std::string::npos) << s->LabelTitre->Caption();
    EXPECT_EQ(c.MoyennesGenerales.size(), c.Annees.size());
    EXPECT_EQ(ModeCalculMoyennes, mode);
    EXPECT_EQ(ComparerSelectionsPeriode(ContexteCalculAffiche().Periodes.Selection, selection), 0);
    test::SauverImage(f, "suivi-pluriannuel-fiche-deux-annees-administrateur");
    // beside the pupils' panel the three years do not fit next to the graphs: the last one is
    // reached with the table's scroll bar, the general row following
    TVyxStringList* t = s->ListeHistorique;
    const int derniere = t->LireNombreColonnes() - 1;
    // Without this shortfall there would be nothing to scroll and the clicks below would prove
    // nothing.
    ASSERT_LT(t->width(), t->CalculerLargeurTotale()) << "the window leaves the table less than its columns";
    QScrollBar* barre = t->horizontalScrollBar();
    ASSERT_TRUE(barre->isVisible()) << "a cut table scrolls";
    vcl::TRect cellule;
    // A column out of sight gives an empty rectangle, Right not greater than Left, which is what
    // the loop tests.
    t->RectangleCellule(derniere, 0, cellule);
    // The loop ends when the last column is shown whole, with one pixel of tolerance: in a client
    // area 500 wide, a right edge at 501 is accepted and 502 calls for another click. The limit of
    // ten turns a bar that does not move into a failed expectation instead of an endless loop.
    for (int clic = 0; clic < 10 && !(cellule.Right > cellule.Left && cellule.Right <= t->Client()->width() + 1); ++clic) {
        // Four pixels from the right end of the bar, the side that scrolls towards the later
        // years.
        QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() - 4, barre->height() / 2));
        essai_coquille::TournerJusquAOisivete();
        t->RectangleCellule(derniere, 0, cellule);
    }
    EXPECT_GT(cellule.Right, cellule.Left) << "the current year's column is shown";
    EXPECT_LE(cellule.Right, t->Client()->width() + 1);
    // An unscrolled table starts at its first column after the fixed ones, so a greater value
    // shows that the clicks did move it.
    EXPECT_GT(t->LeftCol(), t->FixedCols());
    // The general averages are in a separate list, which has to be kept on the same first column
    // or its figures would stand under the wrong years.
    EXPECT_EQ(s->ListeHistoriqueGenerale->LeftCol(), t->LeftCol()) << "the general row scrolled with the table";
    test::SauverImage(f, "suivi-pluriannuel-fiche-derniere-annee-administrateur");

    // two pupils chosen: no table, their number in the title
    essai_demo::CliquerPremiersEleves(2);
    s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->PanelNotes->isVisible());
    EXPECT_NE(s->LabelTitre->Caption().find(TraduireCle("EcnAffNoteHistoriqueTitreMultiSelection")), std::string::npos)
        << s->LabelTitre->Caption();
    EXPECT_FALSE(s->BtnParametres->Enabled());
    test::SauverImage(f, "suivi-pluriannuel-fiche-deux-eleves-administrateur");
    essai_demo::QuitterFicheEleve(fiche);
    EXPECT_FALSE(AffichageNoteHistoriqueOuvert()) << "leaving the tab closes the follow-up";
}

// A pupil chosen in the pupils list (not through the results' pupils panel): the parameters button
// of his file opens the dialog on him, and a reference subject of his moved there to the displayed
// side comes into his follow-up at the place its order gives.
TEST_F(SuiviPluriannuelDemo, LesParametresDuSuiviDansLaFicheDUnEleveDeLaListe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ::essai::GardeCrochet<uint8_t> genre{TypeSuiviHistorique};
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    ASSERT_NE(FicheListeEleves(), nullptr);
    TVyxSortedStringList* liste = FicheListeEleves()->ListeEleves;
    vcl::TRect r;
    // Row FixedRows() is the first pupil, just below the headings.
    liste->RectangleCellule(0, liste->Liste->FixedRows(), r);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    // Exactly one pupil must be selected, since Premier() is then taken as the pupil to follow.
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 1u);
    const uint32_t eleve = SelectionRessources[kVueRessourceEleves].Premier();
    // Written before the file is opened, so the first display of the tab already has the history.
    ASSERT_NO_FATAL_FAILURE(DonnerHistorique(eleve));
    ASSERT_NE(FicheAffichageDonneeEleve(), nullptr);
    QTest::mouseClick(FicheAffichageDonneeEleve()->BtnAfficherInfosEleves, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageInfosEleve* fiche = FicheAffichageInfosEleve();
    ASSERT_NE(fiche, nullptr);
    ASSERT_TRUE(fiche->OngletVisible(kFicheSuiviPluriannuel));
    essai_demo::CliquerOngletFiche(fiche, kFicheSuiviPluriannuel);
    ASSERT_NE(FicheAffichageNoteHistorique, nullptr);
    const ContexteSuiviPluriannuel& c = ContexteEcranSuiviPluriannuel;
    ASSERT_EQ(c.Sujet, eleve) << "the follow-up follows the pupil chosen in the list";
    // his reference subjects ordered 1, 2, 3... in the follow-up's order, the second one hidden
    std::vector<uint32_t> metas;
    for (const auto& [cle, l] : c.Lignes) metas.push_back(l.Enregistrement);
    // Three subjects at least, so that the hidden one has a neighbour on each side. With two, a
    // subject simply put back at the end would look correctly placed.
    ASSERT_GE(metas.size(), 3u);
    const uint32_t cachee = metas[1];
    for (size_t i = 0; i < metas.size(); ++i) {
        // The search makes the subject the current record, and the two changes below act on that
        // record as they take no number. Without it they would fall on another subject.
        ASSERT_TRUE(MetaMatieresTrouverParNom(NomDeMetaMatiere(metas[i])));
        // Orders start at 1 while the index starts at 0, so the hidden subject, metas[1], gets
        // order 2.
        MetaMatiereModifierOrdre(int32_t(i + 1));
        MetaMatiereModifierAffichee(metas[i] != cachee);
    }
    essai_demo::CliquerOngletFiche(fiche, kFicheIdentite);
    essai_demo::CliquerOngletFiche(fiche, kFicheSuiviPluriannuel);
    TFicheAffichageNoteHistorique* s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    for (const auto& [cle, l] : c.Lignes) EXPECT_NE(l.Enregistrement, cachee) << "hidden: no row";
    ASSERT_TRUE(s->BtnParametres->isVisible());
    ASSERT_TRUE(s->BtnParametres->Enabled());

    // Becomes true only if the hidden subject was found and the add button clicked, which tells a
    // full run of the scenario from one that merely closed the dialog.
    bool vu = false;
    ::essai::Scenario scenario({{[] { return FicheParamHisto && FicheParamHisto->isVisible(); },
                                 [&] {
                                     TFicheParamHisto& d = *FicheParamHisto;
                                     EXPECT_EQ(d.Eleve, eleve) << "the dialog reads the pupil the follow-up follows";
                                     // Counted from 1 like ElementsOrigine, which leaves 0 to mean
                                     // not found.
                                     int rang = 0;
                                     for (uint32_t i = 1; i <= d.SelectionMatieres->ElementsOrigine.Nombre; ++i)
                                         if (d.SelectionMatieres->ElementsOrigine[i] == cachee) rang = int(i);
                                     // An expectation and not an assertion: a fatal failure would
                                     // return from the lambda before the close button is clicked
                                     // and leave the dialog open.
                                     EXPECT_GT(rang, 0) << "the hidden subject is on the available side";
                                     if (rang > 0) {
                                         TVyxStringList* origine = d.SelectionMatieres->ListeOrigine;
                                         // Back from a rank counted from 1 to a list row: with one
                                         // fixed row, rank 3 is row 3.
                                         CliquerCellule(origine, 0, origine->FixedRows() + rang - 1);
                                         QTest::mouseClick(d.SelectionMatieres->BtnAjouter, Qt::LeftButton);
                                         essai_coquille::TournerJusquAOisivete();
                                         vu = true;
                                     }
                                     EXPECT_TRUE(d.grab().save(::essai::DossierArtefacts() + "/suivi-pluriannuel-parametres-fiche-administrateur.png"));
                                     // Closing the dialog is what lets the click on the parameters
                                     // button return to the test.
                                     QTest::mouseClick(d.BtnFermer, Qt::LeftButton);
                                 }}});
    // The scenario has to be ready before this click, because the dialog runs inside it and the
    // next line is reached only once it is closed.
    QTest::mouseClick(s->BtnParametres, Qt::LeftButton);
    EXPECT_TRUE(scenario.Joue()) << "the button opens the dialog";
    EXPECT_EQ(FicheParamHisto, nullptr);
    ASSERT_TRUE(vu);
    // Read from the table, to show that the move was stored and not just displayed in the dialog.
    EXPECT_EQ(LireEnregistrement<MetaMatiere>(cachee)->AfficheeHistorique, 1);
    // The tab is not clicked again here: the open follow-up must have taken the change in by
    // itself when the dialog closed.
    s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    ASSERT_GE(s->Lignes.size(), 2u);
    // Index 1 is the second row, and its key is the order 2 given above, so the subject is back
    // between its two neighbours.
    EXPECT_EQ(s->Lignes[1]->Enregistrement, cachee) << "second, as its order";
    EXPECT_EQ(s->Lignes[1]->Cle, 2u);
    test::SauverImage(f, "suivi-pluriannuel-fiche-matiere-remise-administrateur");
    essai_demo::QuitterFicheEleve(fiche);
}

TEST_F(SuiviPluriannuelDemo, DansUnHoteLeChoixDesNiveauxEtClasses) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    uint32_t eleve = 0;
    {
        // The file is opened only to obtain a pupil's number, then left so that the follow-up can
        // be opened in the host.
        TFicheAffichageInfosEleve* fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
        ASSERT_NE(fiche, nullptr);
        essai_demo::QuitterFicheEleve(fiche);
    }
    ASSERT_NO_FATAL_FAILURE(DonnerHistorique(eleve));
    // A child of the main window living on the stack: the follow-up docked in it is closed
    // explicitly before the host goes out of scope.
    QWidget hote(f);
    hote.setGeometry(0, 80, 1280, 700);
    hote.show();
    OuvrirAffichageNoteHistorique(&hote, false);
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageNoteHistorique* s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->PanelTitreSuivi->isVisible());
    ASSERT_EQ(s->ComboTypeSuivi->count(), 5) << "every kind for the supervisor";

    // the class-or-level kind chosen with the keyboard: the chooser docked at the left
    s->ComboTypeSuivi->setFocus();
    // One step down from the pupil kind, the combo's first entry, reaches the class-or-level kind.
    QTest::keyClick(s->ComboTypeSuivi, Qt::Key_Down);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(TypeSuiviHistorique, kSuiviClasseOuNiveau);
    ASSERT_NE(FicheListeNiveauxEtClasses, nullptr);
    TFicheListeNiveauxEtClasses* choix = FicheListeNiveauxEtClasses;
    ASSERT_TRUE(choix->PanelFenetre->isVisible());
    ASSERT_FALSE(choix->Lignes.empty());
    // the pupil's class clicked
    const uint32_t classe = LireClasseEleveEntreDates(eleve, LireCalendrier().PremierJour, LireCalendrier().PremierJour + 364);
    // Counted from 0 here, so -1 stands for not found, unlike the rank used in the parameters
    // dialog.
    int rang = -1;
    // Levels and classes share this list but are numbered in their own tables, so a level may
    // carry the same number as the class. The Niveau flag has to be tested along with the number.
    for (size_t i = 0; i < choix->Lignes.size(); ++i)
        if (!choix->Lignes[i].Niveau && choix->Lignes[i].Enregistrement == classe) rang = int(i);
    ASSERT_GE(rang, 0) << "the pupil's class is in the chooser";
    TVyxStringList* l = choix->ListeNiveauxEtClasses;
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows() + rang, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(NiveauOuClasseChoisi(), classe);
    EXPECT_FALSE(NiveauChoisiDansListe());
    const auto k = LireEnregistrement<Classe>(classe);
    ASSERT_TRUE(k);
    EXPECT_EQ(s->LabelTitre->Caption(), TraduireCle("EcnAffNoteHistoriqueSuiviPluriClasse") + " " + k->Nom.Texte());
    EXPECT_EQ(ContexteEcranSuiviPluriannuel.Sujet, classe);
    // One fixed row where the pupil kind has two, since there is no line of class names to show.
    // Without any subject the table has no fixed row at all.
    EXPECT_EQ(s->ListeHistorique->FixedRows(), ContexteEcranSuiviPluriannuel.Lignes.empty() ? 0 : 1) << "the year labels only";
    test::SauverImage(&hote, "suivi-pluriannuel-hote-classe-administrateur");

    // a level row: the level followed
    for (size_t i = 0; i < choix->Lignes.size(); ++i)
        if (choix->Lignes[i].Niveau) {
            l->RectangleCellule(0, l->FixedRows() + int(i), r);
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
            EXPECT_TRUE(NiveauChoisiDansListe());
            EXPECT_TRUE(ContexteEcranSuiviPluriannuel.NiveauChoisi);
            // One level is enough, and the click has changed what is displayed.
            break;
        }
    FermerAffichageNoteHistorique();
    EXPECT_EQ(FicheListeNiveauxEtClasses, nullptr) << "the chooser goes with the screen";
    EXPECT_EQ(SuiviPluriannuelCourant, nullptr);
}

// A teacher connected is offered the pupil kind alone.
TEST_F(SuiviPluriannuelDemo, UnProfesseurNaQueLeSuiviDesEleves) {
    // The supervisor comes first because the teacher's profile has to be made and assigned on
    // screen before the teacher logs in. The same connection then serves for the reopening as a
    // teacher.
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
    const uint32_t professeur = 2;
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    const uint32_t profil = ::essai::CreerProfilALEcran("Suivi pluriannuel");
    // A zero number means that no profile was made, and the messages shown by the program are then
    // printed to tell why.
    ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
    // The empty list keeps no right at all in the new profile, so what the teacher is offered
    // below owes nothing to a profile right.
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({}));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(professeur, profil));
    // The window is reopened for the teacher after the assignment, so that his session starts with
    // the new profile.
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, true));
    ASSERT_TRUE(ModeEnseignant());
    // Forced to a kind the teacher is not offered, after the reopening and before the screen is
    // built. Left at the pupil kind, the check of the fallback would pass without proving
    // anything.
    TypeSuiviHistorique = kSuiviProfesseur;
    QWidget hote(f);
    hote.setGeometry(0, 80, 1280, 700);
    hote.show();
    OuvrirAffichageNoteHistorique(&hote, false);
    essai_coquille::TournerJusquAOisivete();
    TFicheAffichageNoteHistorique* s = FicheAffichageNoteHistorique;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ComboTypeSuivi->count(), 1);
    EXPECT_EQ(TypeSuiviHistorique, kSuiviEleve) << "a kind he is not offered falls back to the pupil's";
    EXPECT_EQ(s->ComboTypeSuivi->itemText(0), win::ToQString(TraduireCle("EcnAffNoteHistoriqueSuiviEleve")));
    test::SauverImage(&hote, "suivi-pluriannuel-hote-professeur");
    FermerAffichageNoteHistorique();
}

} // namespace
} // namespace tvl
