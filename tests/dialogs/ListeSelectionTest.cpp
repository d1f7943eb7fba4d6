// The pick list as a user drives it: ticks by mouse, both tick buttons with locked rows, Valider in
// each mode, the arrow keys, the sizes; the ready-made set-ups (a set {0, 12} round trip, a cancelled
// self-contained list, the day and hour fills) and the in-place editors (creation cut to the label
// length, a clash, a deletion refused while in use), the base checked afterwards; pictures of a
// tick list with a comment, the levels list with locked rows and an editor.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ReglagesListeSelection.h"
#include "dialogs/RepondeurSaisie.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/Referentiels.h"
#include "tables/EssaiTables.h"
#include "controls/VclSaisie.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include <QPointer>

using namespace tvl;

namespace {

// Tests the shared pick list, whose rows live in the global work table TableListeSelection and
// whose window is the global FicheListeSelection. The usual path is to create and fill the table,
// open the dialog through Executer with a scripted gesture, then read the ticks back into a
// LongSet; some set-ups do the whole path themselves. ListeACocher works without a base, while
// Reglages adds an empty one for the fills and editors that read its tables. Sets made by Ensemble
// belong to the test, which releases them with LongSetLiberer.
std::vector<uint32_t> Valeurs(const LongSet& e) {
    std::vector<uint32_t> v;
    // Elements are numbered from 1 to Nombre included, so an empty set never enters the loop.
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    return v;
}

// Builds an initialised set from the given numbers. The caller owns it and has to release it.
LongSet Ensemble(std::initializer_list<uint32_t> valeurs) {
    LongSet e{};
    LongSetInitialiser(e);
    for (uint32_t v : valeurs) LongSetAjouter(v, e);
    return e;
}

// Needs a pick list window, so it can be called once one has been prepared or opened, and from
// inside a gesture.
TVyxStringList* ListeChoisie() { return FicheListeSelection->ListeSelection->Liste; }

QPoint CentreChoisie(int col, int row) {
    vcl::TRect r;
    ListeChoisie()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Counts rows as the grid does: row 0 is the title. In a list with a creation line, that line is
// row 1 and the first record row 2; otherwise the first record is row 1.
void Cliquer(int col, int row) { QTest::mouseClick(ListeChoisie()->Client(), Qt::LeftButton, {}, CentreChoisie(col, row)); }
void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The ticks of the work table in display order.
std::vector<int> Coches() {
    // Walks with the table's own cursor, so the current row afterwards is no longer the one from
    // before the call. The clicks that follow do not depend on it, as they go by grid row.
    std::vector<int> v;
    for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeOrdre); ok;
         ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeOrdre))
        v.push_back(LigneListe().Coche);
    return v;
}

class ListeACocher : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    void SetUp() override {
        // Messages are noted and answered with OK without a window, so a refusal inside an editor
        // does not block the test and its text can be compared afterwards.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
    }
    void TearDown() override {
        LibererTableListeSelection();
        NotesEcrans = {};
        // The tests of the plain fixture load no base, hence the condition.
        if (BaseChargee()) FermerBase();
    }
    // Runs the dialog with a scripted user; the answer is the dialog's result.
    int32_t Executer(std::function<int32_t()> ouvrir, std::function<void(TFicheListeSelection*)> geste) {
        // The responder has to live while ouvrir runs, because the dialog is modal and the gesture
        // is played during that call.
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { geste(f); });
        return ouvrir();
    }
    // Rows come out in the order of the arguments, starting at 1. The last value passed makes even
    // numbers editable and odd ones locked: 4 is editable, 3 is locked.
    static void Lignes(std::initializer_list<std::pair<int32_t, bool>> lignes) {
        CreerTableListeSelection();
        uint32_t ordre = 1;
        for (const auto& [n, coche] : lignes)
            AjouterLigneListeSelection(n, ordre++, "Ligne " + std::to_string(n), coche, n % 2 == 0);
    }
    std::vector<std::string> messages;
};

// ---- The work table and the sizes -----------------------------------------------------------------

TEST_F(ListeACocher, TableDeTravailRendLesCochesParNumero) {
    // The display orders given are 3, 0, 1, 2 and 4, deliberately unlike the record numbers, since
    // the set read back must follow the numbers. Row 5 is not ticked and must be missing from it.
    CreerTableListeSelection();
    EXPECT_TRUE(AjouterLigneListeSelection(7, 3, "sept", true));
    EXPECT_TRUE(AjouterLigneListeSelection(0, 0, "aucun", true));
    EXPECT_TRUE(AjouterLigneListeSelection(3, 1, "trois", true));
    EXPECT_TRUE(AjouterLigneListeSelection(5, 2, "cinq", false));
    EXPECT_TRUE(AjouterLigneListeSelection(-1, 4, "un professeur", true));
    EXPECT_FALSE(AjouterLigneListeSelection(3, 9, "encore trois", false)) << "a record number is listed once";
    // The 42 already in the set shows that reading the ticks replaces the contents instead of
    // adding to them.
    LongSet e = Ensemble({42});
    RecupererCochesListeSelection(e);
    // Record number -1 becomes 4294967295 once unsigned, which is why it ends the ascending set.
    EXPECT_EQ(Valeurs(e), (std::vector<uint32_t>{0, 3, 7, 0xFFFFFFFFu})) << "the none row is 0, the -1 row all ones";
    LongSetLiberer(e);
}

// One size case. The number of visible rows stays between 5 and 10: 0 or 3 rows show 5, 7 show 7,
// and 12 show 10 and scroll. lignesGrille is the grid's row count, title included, and is read for
// the cases without a creation line.
struct CasTaille {
    int lignes;
    bool creation;
    int largeurColonnes;
    int lignesVisibles, lignesGrille, largeur;
};

TEST_F(ListeACocher, DimensionsSelonLignesColonnesEtCreation) {
    const std::vector<CasTaille> cas = {
        {0, false, 100, 5, 1, 160}, {3, false, 100, 5, 4, 160}, {12, false, 200, 10, 13, 206},
        {0, true, 200, 5, 2, 206},  {7, false, 154, 7, 8, 160},
    };
    for (const auto& c : cas) {
        PreparerFicheListeSelection("t");
        auto* f = FicheListeSelection;
        // Mode 0 has no tick panel, which is why the window is only 31 pixels higher than its
        // list.
        f->ModeCoche = 0;
        f->ListeSelection->AjouterColonne("1", c.largeurColonnes, nullptr, nullptr, nullptr, nullptr, "");
        f->ListeSelection->Liste->SetVyxOptions(c.creation ? AvecCreation : 0);
        f->NombreLignes = c.lignes;
        DimensionnerFicheListeSelection(f, {10, 20}, "");
        // The fixed rows are the title and, if there is one, the creation line. With 12 records
        // and no creation line the list is (1 + 10) * 20 + 4 = 224 high; with no record but a
        // creation line, (2 + 5) * 20 + 4 = 144.
        const int fixes = c.creation ? 2 : 1;
        EXPECT_EQ(f->ListeSelection->Height(), (fixes + c.lignesVisibles) * 20 + 4) << c.lignes;
        // The grid holds the title and all the records, even those scrolled out of sight: 12
        // records make 13 rows, and an empty list keeps its title. A creation line adds one more.
        EXPECT_EQ(ListeChoisie()->RowCount(), c.creation ? std::max(2, c.lignes + 2) : c.lignesGrille) << c.lignes;
        // the columns' own width (scroll bar included when the rows overflow) plus 6, at least 160
        EXPECT_EQ(f->Width(), std::max(160, f->ListeSelection->CalculerLargeurTotale() + 6)) << c.largeurColonnes;
        EXPECT_EQ(f->Height(), f->ListeSelection->Height() + 31) << "no tick panel, no comment";
        EXPECT_FALSE(f->MemoCommentaire->isVisible());
    }
}

TEST_F(ListeACocher, UnCommentaireAgranditLaFenetreDeSaHauteur) {
    PreparerFicheListeSelection("t");
    auto* f = FicheListeSelection;
    f->ModeCoche = 1;
    f->ListeSelection->AjouterColonne("1", 154, nullptr, nullptr, nullptr, nullptr, "");
    f->NombreLignes = 3;
    DimensionnerFicheListeSelection(f, {0, 0}, "");
    // The height without a comment is kept because the same window is sized a second time below,
    // and the difference must be the comment alone.
    const int sans = f->Height();
    EXPECT_EQ(sans, f->ListeSelection->Height() + 31 + 33) << "the tick panel in modes 1 and 2";
    DimensionnerFicheListeSelection(f, {0, 0}, test::A("Cochez les classes dont les absences seront comptées dans le récapitulatif de la période"));
    // The comment's height is 5 pixels plus one font height and one pixel per line. With a font 15
    // pixels high, two lines take 5 + 2 * 16 = 37. The remainder test checks for whole lines, the
    // quotient counts them.
    const QFontMetrics fm(f->Font().ToQFont());
    const int memo = f->MemoCommentaire->Height();
    EXPECT_EQ((memo - 5) % (fm.height() + 1), 0);
    EXPECT_GE((memo - 5) / (fm.height() + 1), 2) << "a long comment wraps";
    EXPECT_EQ(f->Height(), sans + memo);
}

// ---- Ticks, buttons and Valider -------------------------------------------------------------------

TEST_F(ListeACocher, CochesALaSourisEtBoutonsAvecValider) {
    // 3, 5 and 9 are odd, so Lignes marks them as locked, yet they can be ticked here: this
    // two-column layout takes no account of the lock, unlike the levels list below.
    Lignes({{3, false}, {5, false}, {8, false}, {9, false}});
    std::vector<bool> valider;
    std::vector<std::vector<int>> coches;
    const int32_t r = Executer([] { return OuvrirListeSelection({100, 100}, "Classes", test::A("Cochez les classes à retenir."), DefinirColonnesCocheNom); },
                               [&](TFicheListeSelection* f) {
                                   valider.push_back(f->BtnValider->isEnabled());
                                   // Row 2 is number 5. Its tick enables Valider, and unticking
                                   // everything disables it again.
                                   Cliquer(0, 2);
                                   valider.push_back(f->BtnValider->isEnabled());
                                   coches.push_back(Coches());
                                   Cliquer(f->BtnDecocher);
                                   valider.push_back(f->BtnValider->isEnabled());
                                   Cliquer(f->BtnCocher);
                                   Cliquer(1, 1); // the label column does not toggle
                                   // Row 4 is number 9. It was ticked by the button just before,
                                   // and this click unticks it, leaving 3, 5 and 8.
                                   Cliquer(0, 4);
                                   test::SauverImage(f, "ListeACocherAvecCommentaire");
                                   Cliquer(f->BtnValider);
                               });
    EXPECT_EQ(r, vcl::mrOk);
    // The size is checked with a fatal assertion before the first element is read, since a gesture
    // that never ran would leave the vector empty.
    ASSERT_EQ(coches.size(), 1u);
    EXPECT_EQ(coches[0], (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(valider, (std::vector<bool>{false, true, false}));
    LongSet e = Ensemble({});
    RecupererCochesListeSelection(e);
    EXPECT_EQ(Valeurs(e), (std::vector<uint32_t>{3, 5, 8}));
    LongSetLiberer(e);
    ASSERT_TRUE(FicheListeSelection) << "kept after closing for the caller";
    EXPECT_FALSE(FicheListeSelection->isVisible());
}

TEST_F(ListeACocher, LignesVerrouilleesEtValiderToujoursActif) {
    // even numbers are editable (Lignes), odd ones locked
    Lignes({{1, true}, {2, true}, {3, false}, {4, false}});
    std::vector<std::vector<int>> etats;
    bool valider = false;
    // The set-up answers true or false; this turns it into a dialog result so that it can go
    // through Executer.
    const int32_t r = Executer([] { return CocherNiveauxPeriode(0, 0, 0) ? vcl::mrOk : vcl::mrCancel; },
                               [&](TFicheListeSelection* f) {
                                   // This set-up takes no point from the test and opens at 300,
                                   // 400.
                                   EXPECT_EQ(f->Left(), 300);
                                   EXPECT_EQ(f->Top(), 400);
                                   Cliquer(0, 1); // locked and ticked: unchanged
                                   Cliquer(0, 2); // editable: unticked
                                   etats.push_back(Coches());
                                   // Row 2 was unticked by hand just before, so nothing editable
                                   // is ticked any more and the button must change nothing. The
                                   // second state therefore equals the first.
                                   Cliquer(f->BtnDecocher);
                                   etats.push_back(Coches());
                                   valider = f->BtnValider->isEnabled();
                                   test::SauverImage(f, "ListeNiveauxVerrouillee");
                                   Cliquer(f->BtnCocher);
                                   etats.push_back(Coches());
                                   Cliquer(f->BtnAnnuler);
                               });
    EXPECT_EQ(r, vcl::mrCancel);
    ASSERT_EQ(etats.size(), 3u);
    EXPECT_EQ(etats[0], (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(etats[1], (std::vector<int>{1, 0, 0, 0})) << "Tout décocher leaves the locked tick";
    EXPECT_EQ(etats[2], (std::vector<int>{1, 1, 1, 1})) << "Tout cocher ticks locked rows too";
    EXPECT_TRUE(valider) << "mode 2 keeps Valider enabled with nothing editable ticked";
}

TEST_F(ListeACocher, ListeSimpleFlechesEtEntree) {
    Lignes({{11, false}, {12, false}, {13, false}});
    // Called during the opening, once the new window exists, because it works on the global
    // FicheListeSelection.
    auto remplir = [] {
        auto* l = FicheListeSelection->ListeSelection;
        l->Liste->SetVyxOptions(0);
        l->AjouterColonne("1", 160, nullptr, nullptr, DessinerLibelleListeSelection, nullptr, "");
        // The grid has no rows of its own: these two procedures let it reach the first row of the
        // work table and move on from there. NombreLignes has to agree with the number of rows in
        // the table, 3 here.
        FicheListeSelection->ProcAccederAuPremier = AllerALaLigneListeSelection;
        FicheListeSelection->ProcAvancer = AvancerListeSelection;
        FicheListeSelection->NombreLignes = 3;
    };
    std::vector<int> lignes;
    bool valideAuDebut = true;
    const int32_t r = Executer([&] { return OuvrirListeSelection({0, 0}, "Simple", "", remplir); },
                               [&](TFicheListeSelection* f) {
                                   valideAuDebut = f->BtnValider->isEnabled();
                                   auto* l = f->ListeSelection;
                                   QTest::keyClick(l->Liste, Qt::Key_Down);
                                   lignes.push_back(l->LigneSelectionnee(1));
                                   QTest::keyClick(l->Liste, Qt::Key_Down);
                                   lignes.push_back(l->LigneSelectionnee(1));
                                   // Three Ups from row 3 give 2, 1 and 1 again. Three Downs then
                                   // give 2, 3 and 3, so neither end wraps around, and the title
                                   // row is never selected.
                                   QTest::keyClick(l->Liste, Qt::Key_Up);
                                   QTest::keyClick(l->Liste, Qt::Key_Up);
                                   QTest::keyClick(l->Liste, Qt::Key_Up);
                                   lignes.push_back(l->LigneSelectionnee(1));
                                   QTest::keyClick(l->Liste, Qt::Key_Down);
                                   QTest::keyClick(l->Liste, Qt::Key_Down);
                                   QTest::keyClick(l->Liste, Qt::Key_Down);
                                   lignes.push_back(l->LigneSelectionnee(1));
                                   // Return validates because a row is selected at this point.
                                   QTest::keyClick(l->Liste, Qt::Key_Return);
                               });
    EXPECT_EQ(r, vcl::mrOk);
    EXPECT_FALSE(valideAuDebut) << "mode 0: Valider follows the selection";
    EXPECT_EQ(lignes, (std::vector<int>{3, 3, 1, 3})) << "Down from nothing goes to the last row and stops there";
    EXPECT_EQ(FicheListeSelection->ListeSelection->LigneSelectionnee(1), 3) << "the caller reads the selection afterwards";
}

TEST_F(ListeACocher, SansRemplissageRienNeSAffiche) {
    // No responder is armed here: a dialog that did open would find nobody to answer it. The call
    // must return a cancel by itself.
    EXPECT_EQ(OuvrirListeSelection({0, 0}, "x", "", nullptr), vcl::mrCancel);
}

TEST_F(ListeACocher, DeuxOuverturesLiberentLaPremiereFiche) {
    Lignes({{1, false}});
    // A QPointer turns null when its object is destroyed, so it tells whether the first window
    // still exists without touching freed memory.
    QPointer<TFicheListeSelection> premiere;
    Executer([] { return OuvrirListeSelection({0, 0}, "a", "", DefinirColonnesCocheNom); },
             [&](TFicheListeSelection* f) {
                 premiere = f;
                 Cliquer(f->BtnAnnuler);
             });
    // Cancelling closes the window but does not destroy it; the next opening does.
    ASSERT_TRUE(premiere);
    Executer([] { return OuvrirListeSelection({0, 0}, "b", "", DefinirColonnesCocheNom); },
             [&](TFicheListeSelection* f) {
                 EXPECT_FALSE(premiere) << "freed before the second one was made";
                 Cliquer(f->BtnAnnuler);
             });
}

// ---- Set-ups over a base ------------------------------------------------------------------------------

class Reglages : public ListeACocher {
protected:
    void SetUp() override {
        // The parent goes first so that the message hook is already in place when the base is
        // created.
        ListeACocher::SetUp();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
    }
};

TEST_F(Reglages, EnsembleZeroEtDouzeAllerRetour) {
    // Subjects until one has record number 12.
    for (int i = 0; StockageNombreRecords(UniteMatieres().Table()) < 14 && i < 20; ++i)
        CreerMatiere("Matiere " + std::to_string(100 + i), "M" + std::to_string(i), 0, 0, false);
    // Puts the subjects table back on its former record when the test ends, as the next line moves
    // it to record 12.
    TPositionSauvee g(UniteMatieres().Table());
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), 12));
    const std::string douze = MatiereCourante().Libelle.Texte();
    // 0 stands for the row "Sans option" and 12 for a real subject, so the round trip covers the
    // special row and an ordinary one.
    LongSet e = Ensemble({0, 12});
    CreerTableListeSelection();
    RemplirListeSelectionOptions(e);
    std::vector<std::string> coches;
    for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeOrdre); ok;
         ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeOrdre))
        if (LigneListe().Coche) coches.push_back(LigneListe().Libelle.Texte());
    // Only the two numbers of the set are ticked, though the table lists more than ten subjects.
    EXPECT_EQ(coches.size(), 2u);
    EXPECT_EQ(coches.front(), "Sans option") << "the none row first";
    EXPECT_NE(std::find(coches.begin(), coches.end(), douze), coches.end());
    // The gesture validates without touching a row, so the ticks set by the fill are what must
    // come back.
    EXPECT_EQ(Executer([] { return CocherMatieresListeSelection() ? 1 : 2; },
                       [](TFicheListeSelection* f) { Cliquer(f->BtnValider); }),
              1);
    RecupererCochesListeSelection(e);
    EXPECT_EQ(Valeurs(e), (std::vector<uint32_t>{0, 12}));
    // The second opening works on the same rows without a new fill. With every tick removed
    // Valider is off, and cancelling answers false.
    EXPECT_EQ(Executer([] { return CocherMatieresListeSelection() ? 1 : 2; },
                       [](TFicheListeSelection* f) {
                           Cliquer(f->BtnDecocher);
                           EXPECT_FALSE(f->BtnValider->isEnabled());
                           Cliquer(f->BtnAnnuler);
                       }),
              2);
    LongSetLiberer(e);
}

TEST_F(Reglages, ListeAutonomeAnnuleeGardeLEnsembleEtLibereLaTable) {
    // A reference to the open days of the current base, Monday first. Setting the last two to 0
    // removes Saturday and Sunday from the list.
    auto& jours = ParametresBases[NumeroBaseCourante].JoursOuvres;
    jours = {1, 1, 1, 1, 1, 0, 0};
    LongSet e = Ensemble({2});
    // Unlike the subjects list, this set-up creates, fills and frees the work table itself; the
    // test only hands over the set.
    EXPECT_FALSE(Executer([&] { return SelectionnerJoursDansListe(e) ? 1 : 2; },
                          [](TFicheListeSelection* f) {
                              // Ticks Monday in the work table. As the dialog is then cancelled,
                              // the caller's set must still be {2}, Wednesday.
                              Cliquer(0, 1);
                              Cliquer(f->BtnAnnuler);
                          }) == 1);
    EXPECT_EQ(Valeurs(e), (std::vector<uint32_t>{2}));
    EXPECT_EQ(TableListeSelection, nullptr);
    std::vector<std::string> libelles;
    EXPECT_TRUE(Executer([&] { return SelectionnerJoursDansListe(e) ? 1 : 2; },
                         [&](TFicheListeSelection* f) {
                             // Positions in the display order start at 1, and the walk stops at
                             // the first one that does not exist.
                             for (int p = 1; StockageAllerALaPosition(TableListeSelection, kIndexListeOrdre, p); ++p)
                                 libelles.push_back(LigneListe().Libelle.Texte());
                             Cliquer(0, 1); // the label column toggles in this layout
                             Cliquer(1, 3); // and so does the tick column
                             Cliquer(f->BtnValider);
                         }) == 1);
    EXPECT_EQ(libelles.size(), 5u) << "Monday to Friday";
    // Days are numbered from Monday as 0. The set starts as {2}; the click on row 1 adds 0 and the
    // click on row 3 removes 2, leaving {0}.
    EXPECT_EQ(Valeurs(e), (std::vector<uint32_t>{0})) << "Monday ticked, Wednesday unticked";
    EXPECT_EQ(TableListeSelection, nullptr);
    LongSetLiberer(e);
}

TEST_F(Reglages, PersonnelsAvecAucunEtUnProfesseur) {
    ASSERT_TRUE(CreerAgent("DUVAL", "Marc"));
    ASSERT_TRUE(CreerAgent("LAMBERT", "Anne"));
    // All ones is the set's form of row number -1, the row that stands for any teacher.
    LongSet e = Ensemble({0xFFFFFFFFu});
    CreerTableListeSelection();
    RemplirListeSelectionAgents(e, false);
    // Compared with a count taken from the base instead of a fixed 2, so agents that a new base
    // might already contain do not matter.
    EXPECT_EQ(StockageNombreRecords(TableListeSelection), CompterAgentsSaufInspecteurs() + 2) << "none, the staff, one teacher";
    ASSERT_TRUE(StockageAllerAuPremier(TableListeSelection, kIndexListeOrdre));
    EXPECT_EQ(LigneListe().NumeroRecord, 0);
    // The row -1 comes right after the none row and ahead of the staff, although its number is the
    // lowest.
    ASSERT_TRUE(StockageAllerALaPosition(TableListeSelection, kIndexListeOrdre, 2));
    EXPECT_EQ(LigneListe().NumeroRecord, -1);
    EXPECT_TRUE(LigneListe().Coche);
    LongSet relu = Ensemble({});
    RecupererCochesListeSelection(relu);
    EXPECT_EQ(Valeurs(relu), (std::vector<uint32_t>{0xFFFFFFFFu}));
    LongSetLiberer(relu);
    LongSetLiberer(e);
}

TEST_F(Reglages, HeuresPleines) {
    // The time grid is replaced through a global hook, which the guard restores at the end of the
    // test.
    essai::GardeCrochet<FichierBasePourTables> garde(FichierBaseTables);
    FichierBaseTables.GrilleHeures = [] {
        GrilleLibelles g;
        // 20 places a day at 2 places an hour make 10 full hours, so the rows are numbered by the
        // first place of each: 0, 2, 4, up to 18. The odd places, the half hours, must not be
        // listed.
        g.PlacesParHeure = 2;
        g.PlacesParJour = 20;
        return g;
    };
    LongSet e = Ensemble({});
    CreerTableListeSelection();
    RemplirListeSelectionHeures(e);
    std::vector<int32_t> places;
    for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeOrdre); ok;
         ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeOrdre))
        places.push_back(LigneListe().NumeroRecord);
    std::vector<int32_t> attendu;
    for (int p = 0; p < 20; p += 2) attendu.push_back(p);
    EXPECT_EQ(places, attendu);
    LongSetLiberer(e);
}

// The rows of the work table in display order: record number, label, second text.
struct LigneVue {
    int32_t numero;
    std::string libelle, complement;
    // Compares the three fields, which lets a whole list of rows be checked in a single
    // expectation.
    bool operator==(const LigneVue&) const = default;
};
// Used by gtest to print the rows in clear when a comparison fails.
std::ostream& operator<<(std::ostream& o, const LigneVue& l) { return o << l.numero << " " << l.libelle << " / " << l.complement; }
// The texts are copied, so the result stays usable after the work table is created again. Like
// Coches, it moves the table's cursor.
std::vector<LigneVue> Rangees() {
    std::vector<LigneVue> v;
    for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeOrdre); ok;
         ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeOrdre))
        v.push_back({LigneListe().NumeroRecord, LigneListe().Libelle.Texte(), LigneListe().Complement.Texte()});
    return v;
}

TEST_F(Reglages, EtablissementsStatutsEtRegimesTenusParLesEleves) {
    // To be called right after a creation, while the table still stands on the new record.
    auto numero = [](TUniteTable& u) { return int32_t(StockageNumeroRecordCourant(u.Table())); };
    ASSERT_TRUE(CreerEtablissement("0750001A", "CLG", "Jean Moulin", "Paris"));
    const int32_t moulin = numero(UniteEtablissements());
    ASSERT_TRUE(CreerEtablissement("0690002B", "LGT", "", "Lyon"));
    const int32_t lyon = numero(UniteEtablissements());
    // Held by pupils but without a code, so it must stay out of the list. The next one,
    // "Personne", has a code but no pupil, and must stay out for that reason.
    ASSERT_TRUE(CreerEtablissement("", "SANS", "Sans code", "Nantes"));
    const int32_t sansCode = numero(UniteEtablissements());
    ASSERT_TRUE(CreerEtablissement("0130003C", "CLG", "Personne", "Marseille"));
    ASSERT_TRUE(CreerEnumeration("Externe libre", 3));
    const int32_t statut = numero(UniteEnumerations());
    ASSERT_TRUE(CreerEnumeration("Jamais pris", 3));
    // Kind 1 where the statuses have kind 3. The reference below declares it as held, so only its
    // kind can keep it out of the list.
    ASSERT_TRUE(CreerEnumeration("Autre genre", 1));
    const int32_t autreGenre = numero(UniteEnumerations());
    ASSERT_TRUE(CreerRegimeEleve("Externe libre", 0));
    const int32_t regime = numero(UniteRegimesEleve());

    // SuivreReferences adds its answers to this global, and the guard removes them at the end so
    // that later tests do not see invented pupils.
    essai::GardeCrochet<TEvenementsEnregistrements> g(EvenementsEnregistrements);
    // held by pupils: "no establishment", the two establishments and the one without a code; one
    // status and a label of another kind; one regime, every pupil having one
    SuivreReferences(".ETA", "essai", kDernierEtablissementEleves, {[=](uint32_t n) {
                         return n == 0 || int32_t(n) == moulin || int32_t(n) == lyon || int32_t(n) == sansCode;
                     }, nullptr});
    // Answers false for 0, which is what keeps the none row out of the list of statuses.
    SuivreReferences(".ENU", "essai", kGenreStatut, {[=](uint32_t n) { return int32_t(n) == statut || int32_t(n) == autreGenre; }, nullptr});
    SuivreReferences(".RGM", "essai", kRegimeCourantEleves, {[=](uint32_t n) { return int32_t(n) == regime; }, nullptr});

    // One set serves the three fills. For the establishments it ticks the none row and the Lyon
    // one.
    LongSet e = Ensemble({0, uint32_t(lyon)});
    CreerTableListeSelection();
    RemplirListeSelectionEtablissements(e);
    // The code goes into the label and the second text is "name - town". Without a name, as for
    // Lyon, the town stands alone with no dash.
    EXPECT_EQ(Rangees(), (std::vector<LigneVue>{{0, "", "Sans \xE9tablissement"}, {moulin, "CLG", "Jean Moulin - Paris"},
                                                {lyon, "LGT", "Lyon"}}));
    LongSet relu = Ensemble({});
    RecupererCochesListeSelection(relu);
    EXPECT_EQ(Valeurs(relu), (std::vector<uint32_t>{0, uint32_t(lyon)}));

    // Creating the table again starts it empty, so the rows of the previous fill do not mix with
    // the new ones.
    CreerTableListeSelection();
    RemplirListeSelectionStatuts(e);
    EXPECT_EQ(Rangees(), (std::vector<LigneVue>{{statut, "Externe libre", ""}})) << "no pupil without a status here";

    CreerTableListeSelection();
    RemplirListeSelectionRegimes(e);
    ASSERT_EQ(Rangees().size(), 1u) << "only the regime some pupil holds, no none row";
    EXPECT_EQ(Rangees()[0].numero, regime);
    LongSetLiberer(relu);
    LongSetLiberer(e);
}

// Read from the school-life tables themselves: the objects of one category in label order behind a
// single none row, the natures all or the first of each kind asked (in name order), no none row.
TEST_F(Reglages, ObjetsEtNaturesDesTablesDeLaVieScolaire) {
    // The loop below deletes the first record until none is left, so the expected rows depend on
    // nothing but the objects this test creates.
    TUniteTable& objets = UniteObjetsDossier();
    ASSERT_NE(objets.Table(), nullptr);
    while (StockageAllerAuPremier(objets.Table(), 0)) ObjetDossierSupprimer();
    LongSet e = Ensemble({});
    CreerTableListeSelection();
    RemplirListeSelectionObjetsDossier(e, 0);
    EXPECT_TRUE(Rangees().empty()) << "a category without objects: not even the none row";
    // Creates an object and returns its record number. The record is cleared first, so that the
    // fields not set here have a known content.
    auto objet = [&](uint8_t categorie, const char* libelle) {
        ObjetDossier r;
        ObjetDossierVider(r);
        r.Categorie = categorie;
        r.Libelle.Affecter(libelle);
        EXPECT_TRUE(ObjetDossierCreer(r));
        return int32_t(StockageNumeroRecordCourant(objets.Table()));
    };
    // Retards is created before Bavardage in the same category, so an order by record number would
    // fail the check. Blessure, in category 1, must appear in its own list alone.
    const int32_t retards = objet(0, "Retards"), blessure = objet(1, "Blessure"), bavardage = objet(0, "Bavardage");
    CreerTableListeSelection();
    RemplirListeSelectionObjetsDossier(e, 0);
    EXPECT_EQ(Rangees(), (std::vector<LigneVue>{{0, "Aucun", ""}, {bavardage, "Bavardage", ""}, {retards, "Retards", ""}}))
        << "exactly one none row, first, then the labels in order";
    CreerTableListeSelection();
    RemplirListeSelectionObjetsDossier(e, 1);
    EXPECT_EQ(Rangees(), (std::vector<LigneVue>{{0, "Aucun", ""}, {blessure, "Blessure", ""}}));

    TUniteTable& natures = UniteNaturesPunition();
    ASSERT_NE(natures.Table(), nullptr);
    while (StockageAllerAuPremier(natures.Table(), 0)) NaturePunitionSupprimer();
    auto nature = [&](const char* nom, uint8_t genre) {
        EXPECT_TRUE(NaturePunitionCreer(nom, genre));
        return int32_t(StockageNumeroRecordCourant(natures.Table()));
    };
    // Record order is Retenue, Exclusion, Colle, Devoir. By name Colle precedes Retenue, so it is
    // the detention chosen when the mask asks for one per kind.
    const int32_t retenue = nature("Retenue", kGenrePunitionRetenue), exclusion = nature("Exclusion de cours", kGenrePunitionExclusion),
                  colle = nature("Colle du mercredi", kGenrePunitionRetenue), devoir = nature("Devoir suppl\xE9mentaire", kGenrePunitionDevoir);
    struct Cas {
        // A mask with one bit per kind: bit 0 is the exclusion, bit 1 the detention, bit 3 the
        // extra homework. 0 sets no filter and lists every nature, whereas a mask whose kinds have
        // no nature gives an empty list.
        uint8_t genres;
        std::vector<int32_t> numeros;
    };
    const Cas cas[] = {
        {0, {retenue, exclusion, colle, devoir}}, // every nature, in record order
        {0b01010, {colle, devoir}},               // the first detention by name, then extra homework
        {0b00011, {exclusion, colle}},
        {0b10100, {}},                            // kinds that no nature has
    };
    for (const Cas& c : cas) {
        CreerTableListeSelection();
        RemplirListeSelectionNaturesPunition(e, c.genres);
        std::vector<int32_t> v;
        for (const LigneVue& l : Rangees()) v.push_back(l.numero);
        EXPECT_EQ(v, c.numeros) << int(c.genres);
    }
    LongSetLiberer(e);
}

// The sanction natures in record order behind a single none row, whatever their labels' order; the
// ticks given come back.
TEST_F(Reglages, NaturesDeSanctionDansLOrdreDesEnregistrements) {
    // As with the objects, the table is emptied first so that the expected rows are known exactly.
    TUniteTable& natures = UniteNaturesSanction();
    ASSERT_NE(natures.Table(), nullptr);
    while (StockageAllerAuPremier(natures.Table(), 0)) NatureSanctionSupprimer();
    LongSet e = Ensemble({});
    CreerTableListeSelection();
    RemplirListeSelectionNaturesSanction(e);
    EXPECT_TRUE(Rangees().empty()) << "no nature: not even the none row";
    auto nature = [&](const char* libelle, uint8_t genre) {
        EXPECT_TRUE(NatureSanctionCreer(libelle, genre));
        return int32_t(StockageNumeroRecordCourant(natures.Table()));
    };
    // Exclusion is created before Avertissement, so a list sorted by label would put them the
    // other way round.
    const int32_t exclusion = nature("Exclusion temporaire", kSanctionExclusionTemporaire), avertissement = nature("Avertissement", kSanctionAvertissement),
                  propre = nature("Travail d'int\xE9r\xEAt", kSanctionPropre);
    // The empty set is released before the variable takes a new one, since every set made by
    // Ensemble needs its own release.
    LongSetLiberer(e);
    e = Ensemble({0, uint32_t(propre)});
    CreerTableListeSelection();
    RemplirListeSelectionNaturesSanction(e);
    const std::vector<LigneVue> rangees = Rangees();
    // Three natures and the none row. The check is fatal because the lines after it index the rows
    // directly.
    ASSERT_EQ(rangees.size(), 4u);
    EXPECT_EQ(rangees[0].numero, 0) << "the none row first";
    EXPECT_EQ(rangees[0].libelle, "Aucune");
    EXPECT_EQ(rangees[1], (LigneVue{exclusion, "Exclusion temporaire", ""}));
    EXPECT_EQ(rangees[2], (LigneVue{avertissement, "Avertissement", ""}));
    EXPECT_EQ(rangees[3], (LigneVue{propre, "Travail d'int\xE9r\xEAt", ""}));
    LongSet relu = Ensemble({});
    RecupererCochesListeSelection(relu);
    EXPECT_EQ(Valeurs(relu), (std::vector<uint32_t>{0, uint32_t(propre)}));
    LongSetLiberer(relu);
    LongSetLiberer(e);
}

// The reasons some absence (lateness) holds, with the none row when some holds none: the code,
// then the label, in label order.
TEST_F(Reglages, MotifsTenusParLesAbsencesEtLesRetards) {
    ASSERT_EQ(MotifsAbsenceNombre(), 18u) << "the defaults of a new base";
    essai::GardeCrochet<TEvenementsEnregistrements> g(EvenementsEnregistrements);
    // Finds a default reason by its identifier and returns its record number. The two can differ,
    // and the rows and references go by record number.
    auto numeroDe = [](TUniteTable& u, uint32_t ident) {
        EXPECT_TRUE(u.TrouverParIdent(ident));
        return int32_t(StockageNumeroRecordCourant(u.Table()));
    };
    const int32_t cop = numeroDe(UniteMotifsAbsence(), 12), divers = numeroDe(UniteMotifsAbsence(), 7);
    // Of the 18 default reasons only two are held, and 0 stands for an absence without a reason,
    // which brings in the none row.
    SuivreReferences(".MOS", "essai", kMotifAbsenceAbsences, {[=](uint32_t n) { return n == 0 || int32_t(n) == cop || int32_t(n) == divers; }, nullptr});
    LongSet e = Ensemble({});
    CreerTableListeSelection();
    RemplirListeSelectionMotifsAbsence(e);
    std::vector<LigneVue> lignes = Rangees();
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0].numero, 0);
    // The short code is the label and the full wording the second text. The order follows the
    // wording: DIVERS comes before RDV COP, though its record was looked up second.
    EXPECT_EQ(lignes[1], (LigneVue{divers, "DI", "DIVERS"}));
    EXPECT_EQ(lignes[2], (LigneVue{cop, "RC", "RDV COP"}));
    const int32_t bus = numeroDe(UniteMotifsRetard(), 4);
    // Answers true for one record and false for 0, so a single row is expected and no none row.
    SuivreReferences(".MOR", "essai", kMotifRetardRetards, {[=](uint32_t n) { return int32_t(n) == bus; }, nullptr});
    CreerTableListeSelection();
    RemplirListeSelectionMotifsRetard(e);
    EXPECT_EQ(Rangees(), (std::vector<LigneVue>{{bus, "TR", "PROBLEME DE TRANSPORT"}})) << "every lateness has a reason";
    LongSetLiberer(e);
}

TEST_F(Reglages, LieuxDesDossiersTenusPourUtilisesTantQueLaVieScolaireNeDitRien) {
    EXPECT_FALSE(EditerLieuxDossier()) << "without the places table nothing opens";
    // a short table of this base in place of the places table, whose in-use test is not installed
    essai::GardeCrochet<TablesPourEditeursListe> garde(TablesEditeursListe);
    // Three members are filled in: the table, the label and the deletion. The in-use test is left
    // alone, and the editor must then take a place as used.
    TableEditeeListe& lieux = TablesEditeursListe.LieuxDossier;
    lieux.Unite = [] { return &UniteActeursDossier(); };
    lieux.Libelle = [] { return ActeurDossierCourant().Nom.Texte(); };
    int suppressions = 0;
    // Counts the calls instead of deleting, so the test can tell a refusal from a deletion that
    // was asked for.
    lieux.Supprimer = [&] { ++suppressions; };
    ActeurDossier r;
    ActeursDossierInitialiserEnregistrement(r);
    r.Nom.Affecter("Cour");
    ASSERT_TRUE(CreerActeurDossier(r));
    Executer([] { return EditerLieuxDossier() ? 1 : 2; }, [](TFicheListeSelection* f) {
        // The creation line is row 1, so row 2 is "Cour". It has to be selected before the Delete
        // key can apply to it.
        Cliquer(0, 2);
        QTest::keyClick(ListeChoisie(), Qt::Key_Delete);
        Cliquer(f->BtnAnnuler);
    });
    EXPECT_EQ(suppressions, 0);
    EXPECT_EQ(messages, (std::vector<std::string>{"Suppression impossible : cet \xE9l\xE9ment est utilis\xE9."}));
}

TEST_F(Reglages, EditeurDesRegroupementsCreeCoupeRefuse) {
    ASSERT_TRUE(CreerSurMatiere("Lettres"));
    // The answers are used in order, one per entry: the first names the new grouping, the second
    // is the new name given to it.
    test::RepondeurSaisie saisies({"Sciences humaines", "Lettres"});
    const int32_t r = Executer([] { return EditerSurMatieres() ? 1 : 2; }, [&](TFicheListeSelection* f) {
        // creation row: the label is cut to 12 characters, then the entry of the next creation is left
        Cliquer(0, 1);
        // a double click on "Sciences hum" (second row), renamed to the existing "Lettres"
        QTest::mouseDClick(ListeChoisie()->Client(), Qt::LeftButton, {}, CentreChoisie(0, 3));
        test::SauverImage(f, "EditeurRegroupements");
        Cliquer(f->BtnAnnuler);
    });
    // The dialog is cancelled, yet the creation stays: the editor writes to the base as it goes,
    // and Annuler does not undo it.
    EXPECT_EQ(r, 2);
    std::vector<std::string> libelles;
    // Walks in name order. Returning false continues the walk, as both labels are collected.
    UniteSurMatieres().Parcourir(UniteSurMatieres().Description().IndexNom, [&] {
        libelles.push_back(SurMatiereCourante().Libelle.Texte());
        return false;
    });
    // "Sciences humaines" has 17 characters and is kept as its first 12, "Sciences hum". The
    // refused renaming left it unchanged and made no second "Lettres".
    EXPECT_EQ(libelles, (std::vector<std::string>{"Lettres", "Sciences hum"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"Ce libell\xE9 existe d\xE9j\xE0 dans la liste."}));
}

TEST_F(Reglages, SuppressionRefuseeQuandUnServiceTientLeRegroupement) {
    ASSERT_TRUE(CreerSurMatiere("Sciences"));
    essai::GardeCrochet<TEvenementsEnregistrements> garde(EvenementsEnregistrements);
    // Answers true for any grouping, as if a service held it, so no service has to be created.
    SuivreReferences(".SRM", "essai", kSurMatiereServices, {[](uint32_t) { return true; }, nullptr});
    Executer([] { return EditerSurMatieres() ? 1 : 2; }, [](TFicheListeSelection* f) {
        // Row 2 again, below the creation line: the only grouping of the base.
        Cliquer(0, 2);
        QTest::keyClick(ListeChoisie(), Qt::Key_Delete);
        Cliquer(f->BtnAnnuler);
    });
    // The message alone would not prove the refusal, so the record is counted in the base as well.
    EXPECT_EQ(UniteSurMatieres().Compter(), 1u);
    EXPECT_EQ(messages, (std::vector<std::string>{"Suppression impossible : ce regroupement est utilis\xE9 par un service."}));
}

} // namespace
