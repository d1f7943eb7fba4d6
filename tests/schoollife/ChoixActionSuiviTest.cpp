// The follow-up action chooser on a small base, driven with the mouse and the keys: "none" only when
// the receptions are offered alone, one row of one list chosen (a reception picked after a sending
// wins), the current kind preselected in a shown list only, a click, a double click or Enter
// validating, Cancel, Escape, the close box and a lost activation giving nothing back, the lists
// counted between 8 and 12 rows, where the window opens, and "Modifier" offered only by guidance and
// outside teacher mode, refilling both lists and asking for a new choice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/OrientationPourEcrans.h"
#include "marks/ConnexionNotes.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/ChoixActionSuivi.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"

using namespace tvl;

namespace {

// The number is that of the table's current record, so it must be read before another creation or
// walk moves that record. Used right after ActionDeSuiviCreer, it gives the kind just added.
uint32_t NumeroActionChoixEssai() { return StockageNumeroRecordCourant(UniteActionsDeSuivi().Table()); }

// The centre of a row's cell (1 = the first row).
QPoint CentreLigneChoixAction(TVyxStringList* l, int ligne, int colonne = 1) {
    vcl::TRect r;
    // Data rows are counted from 1 after the fixed rows: with one fixed row, row 1 is grid row 1;
    // with none, it is grid row 0.
    l->RectangleCellule(colonne, ligne + l->FixedRows() - 1, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
// A single click on a row both chooses and validates, so a script must read whatever it wants to
// see before the choice ahead of this call.
void CliquerLigneChoixAction(TVyxStringList* l, int ligne, int colonne = 1) {
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigneChoixAction(l, ligne, colonne));
    QApplication::processEvents();
}
// Gives the row counted from 1, or 0 when the kind is not in the list: in {7, 9}, kind 9 is row 2.
// ChoisieChoixAction uses the same convention, so the two results compare directly, but a 0 must
// not be passed on as a row to click.
int LigneChoixAction(const std::vector<uint32_t>& v, uint32_t action) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == action) return int(i) + 1;
    return 0;
}
// The first selected row is asked for only once something is selected; otherwise 0 stands for "no
// row".
int ChoisieChoixAction(const TVyxStringList* l) { return l->NombreLignesSelectionnees() ? l->LigneSelectionnee(1) : 0; }

// The built-in kinds, a sending and a reception of the school's own, the supervisor logged in.
class ChoixActionSuiviEssai : public ::testing::Test {
protected:
    essai::DroitsDuProgramme droits;
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<OrientationPourEcrans> orientation{OrientationEcrans};

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // The default kinds are added only when the SMS kind has no record yet, so a base that
        // already holds them does not get them twice.
        if (ActionDeSuiviSMS() == 0) ActionsDeSuiviCreerParDefaut();
        ASSERT_TRUE(ActionDeSuiviCreer("Appel famille", "APF", 90));
        appel = NumeroActionChoixEssai();
        // This acts on the current record, here the kind just created, so it must come before the
        // next creation. A kind left without it counts as a reception, as "Venue des parents" does
        // below.
        ASSERT_TRUE(ActionDeSuiviModifierEnvoi(1));
        ASSERT_TRUE(ActionDeSuiviCreer("Venue des parents", "VEN", 91));
        visite = NumeroActionChoixEssai();
        courrier = ActionDeSuiviCourrier();
        // Record number 0 is the none row in the receptions, so a real kind must have another
        // number for the tests to tell them apart.
        ASSERT_NE(courrier, 0u);
    }
    // Googletest calls this even after a failed assertion in SetUp, hence the check that a base is
    // loaded before it is closed.
    void TearDown() override {
        FinaliserChoixActionSuivi();
        if (BaseChargee()) FermerBase();
    }
    // The kinds of one side in their displayed order, read from the table.
    static std::vector<uint32_t> Sorte(bool envoi) {
        std::vector<uint32_t> v;
        // Returning false lets the walk continue to the last record. The table is read afresh at
        // each call, so the expected lists follow the kinds a test has added meanwhile.
        UniteActionsDeSuivi().Parcourir(3, [&] {
            if (bool(ActionDeSuiviCourante().Envoi) == envoi) v.push_back(NumeroActionChoixEssai());
            return false;
        });
        return v;
    }
    // The chooser run with the script; its answer, the choice starting as a value no run gives.
    bool Choisir(bool envois, bool receptions, uint32_t courante, const std::function<void(TFicheDoubleSelection*)>& script,
                 QWidget* ancre = nullptr) {
        // The responder hands the open form to the script while ChoisirActionSuivi is still
        // running. Each script has to end by closing the form, through a choice or a cancellation,
        // for the call to return.
        test::Repondeur<TFicheDoubleSelection> r([&](TFicheDoubleSelection* f) { script(f); });
        // Reset before each run, so that an answer left over from an earlier run cannot pass for a
        // new one and a cancelled run can be shown to have written nothing.
        choix = kIntact;
        return ChoisirActionSuivi(ancre, envois, receptions, courante, choix);
    }
    static constexpr ActionSuiviChoisie kIntact{true, 0xDEAD};
    uint32_t appel = 0, visite = 0, courrier = 0;
    ActionSuiviChoisie choix;
};

TEST_F(ChoixActionSuiviEssai, NoneOnlyWithTheReceptionsAlone) {
    struct Cas {
        const char* nom;
        bool envois, receptions;
        bool aucune;
    };
    const std::vector<Cas> cas = {
            {"both lists: no none row", true, true, false},
            {"the receptions alone: none first", false, true, true},
            {"the sendings alone", true, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<uint32_t> envois, receptions;
        std::vector<bool> visibles;
        // The starting values here and on the next line are the opposite of what is expected, so a
        // script that did not run makes the checks fail.
        int lignes2 = -1;
        bool valider = true;
        ASSERT_TRUE(Choisir(c.envois, c.receptions, 0, [&](TFicheDoubleSelection* f) {
            envois = f->Envois;
            receptions = f->Receptions;
            // Visibility is asked relative to the form, which tells whether a panel was hidden on
            // purpose, whatever the state of the form itself.
            visibles = {f->PanelListe1->isVisibleTo(f), f->PanelListe2->isVisibleTo(f), f->PanelTitreListe1->isVisibleTo(f),
                        f->PanelTitreListe2->isVisibleTo(f)};
            lignes2 = f->ListeDoubleSelection2->RowCount();
            valider = f->BoutonValider->isEnabled();
            if (c.aucune) test::SauverImage(f, "choix-action-suivi-receptions-administrateur");
            // the first row of the lower list, or of the upper one alone
            CliquerLigneChoixAction(c.receptions ? f->ListeDoubleSelection2 : f->ListeDoubleSelection, 1);
        }));
        // The receptions are expected in full even when only the sendings are shown: the hidden
        // list is filled as well, and the none row is added in the second case only.
        std::vector<uint32_t> attendues = Sorte(false);
        if (c.aucune) attendues.insert(attendues.begin(), 0u);
        EXPECT_EQ(envois, Sorte(true));
        EXPECT_EQ(receptions, attendues);
        EXPECT_EQ(lignes2, int(attendues.size()));
        EXPECT_EQ(visibles, (std::vector<bool>{c.envois, c.receptions, c.envois, c.receptions}));
        EXPECT_FALSE(valider) << "nothing chosen yet";
        EXPECT_EQ(choix.Reception, c.receptions);
        // With both lists this is the first reception, with the receptions alone the none row and
        // so 0, and with the sendings alone the first sending.
        EXPECT_EQ(choix.Action, c.receptions ? attendues.front() : Sorte(true).front()) << "the click chose and validated";
    }
}

TEST_F(ChoixActionSuiviEssai, OneRowOfOneListTheLastPickedWins) {
    // the current sending preselected, then a reception clicked: the reception is the choice
    int envoiAvant = 0, envoiApres = -1;
    ASSERT_TRUE(Choisir(true, true, appel, [&](TFicheDoubleSelection* f) {
        // Read before the click, which takes the selection away from the upper list. The count two
        // lines below is read after it, while the form still exists because the script has not
        // returned.
        envoiAvant = ChoisieChoixAction(f->ListeDoubleSelection);
        CliquerLigneChoixAction(f->ListeDoubleSelection2, LigneChoixAction(f->Receptions, visite));
        envoiApres = f->ListeDoubleSelection->NombreLignesSelectionnees();
    }));
    EXPECT_EQ(envoiAvant, LigneChoixAction(Sorte(true), appel));
    EXPECT_EQ(envoiApres, 0) << "the sending given up";
    EXPECT_TRUE(choix.Reception);
    EXPECT_EQ(choix.Action, visite);

    // a sending moved to with the keys, then a reception clicked
    ASSERT_TRUE(Choisir(true, true, 0, [&](TFicheDoubleSelection* f) {
        // From a list with nothing selected, the first Down lands on row 1. Moving with the keys
        // selects without validating, so the form stays open for the click that follows.
        QTest::keyClick(f->ListeDoubleSelection, Qt::Key_Down);
        envoiAvant = ChoisieChoixAction(f->ListeDoubleSelection);
        // Column 0 is clicked here, where the other clicks use column 1: the whole row answers,
        // not one cell.
        CliquerLigneChoixAction(f->ListeDoubleSelection2, 2, 0);
    }));
    EXPECT_EQ(envoiAvant, 1);
    EXPECT_TRUE(choix.Reception);
    EXPECT_EQ(choix.Action, Sorte(false)[1]);

    // and the other way round: the current reception preselected, a sending clicked
    int receptionApres = -1;
    ASSERT_TRUE(Choisir(true, true, visite, [&](TFicheDoubleSelection* f) {
        CliquerLigneChoixAction(f->ListeDoubleSelection, LigneChoixAction(f->Envois, courrier));
        receptionApres = f->ListeDoubleSelection2->NombreLignesSelectionnees();
    }));
    EXPECT_EQ(receptionApres, 0);
    EXPECT_FALSE(choix.Reception);
    EXPECT_EQ(choix.Action, courrier);
}

// The current kind preselected where it is shown, and each way of validating it.
TEST_F(ChoixActionSuiviEssai, CurrentKindPreselectedAndValidated) {
    struct Cas {
        const char* nom;
        bool envois, receptions;
        uint32_t courante;
        std::function<void(TFicheDoubleSelection*)> valider;
        uint32_t attendue;
    };
    // The key goes to whichever widget got the focus when the window opened, so this also checks
    // that Enter works without a click first. The form receives it only when nothing has the
    // focus.
    const auto entree = [](TFicheDoubleSelection* f) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Return); };
    const auto bouton = [](TFicheDoubleSelection* f) { QTest::mouseClick(f->BoutonValider, Qt::LeftButton); };
    const std::vector<Cas> cas = {
            {"a sending, Enter", true, true, appel, entree, appel},
            {"a reception in both lists, Valider clicked", true, true, visite, bouton, visite},
            {"a reception alone, Enter", false, true, visite, entree, visite},
            {"a sending, a double click on another", true, true, appel,
             [this](TFicheDoubleSelection* f) {
                 // The double click starts with an ordinary press and release, which already
                 // choose the row. The kind under the mouse must win over the preselected one,
                 // hence courrier and not appel as the expected answer.
                 QTest::mouseDClick(f->ListeDoubleSelection->Client(), Qt::LeftButton, {},
                                    CentreLigneChoixAction(f->ListeDoubleSelection, LigneChoixAction(f->Envois, courrier)));
             },
             courrier},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        int ligne1 = -1, ligne2 = -1;
        bool valider = false;
        ASSERT_TRUE(Choisir(c.envois, c.receptions, c.courante, [&](TFicheDoubleSelection* f) {
            ligne1 = ChoisieChoixAction(f->ListeDoubleSelection);
            ligne2 = ChoisieChoixAction(f->ListeDoubleSelection2);
            valider = f->BoutonValider->isEnabled();
            c.valider(f);
        }));
        // The cases use two current kinds only, appel and visite, so not being appel means a
        // reception. A case with a third kind would need this test rewritten.
        const bool envoi = c.courante == appel;
        EXPECT_EQ(ligne1, envoi ? LigneChoixAction(Sorte(true), appel) : 0);
        std::vector<uint32_t> receptions = Sorte(false);
        // When the receptions are alone, the none row pushes each kind down by one, so the
        // expected row has to be looked up in a list that starts with 0.
        if (!c.envois) receptions.insert(receptions.begin(), 0u);
        EXPECT_EQ(ligne2, envoi ? 0 : LigneChoixAction(receptions, visite));
        EXPECT_TRUE(valider);
        EXPECT_EQ(choix.Reception, !envoi);
        EXPECT_EQ(choix.Action, c.attendue);
    }

    // a sending current with the receptions alone: nothing preselected, Enter does nothing
    bool valider = true;
    int choisies = -1;
    // The current kind is a sending, whose list is hidden. Preselecting it would let Enter
    // validate something the user cannot see.
    EXPECT_FALSE(Choisir(false, true, appel, [&](TFicheDoubleSelection* f) {
        valider = f->BoutonValider->isEnabled();
        choisies = f->ListeDoubleSelection->NombreLignesSelectionnees() + f->ListeDoubleSelection2->NombreLignesSelectionnees();
        QTest::keyClick(f->ListeDoubleSelection2, Qt::Key_Return);
        QApplication::processEvents();
        // Enter should have left the form open, so Cancel is clicked to end the run. Without this
        // the modal call would not return.
        if (f->ModalResult() == vcl::mrNone) QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
    }));
    EXPECT_FALSE(valider);
    EXPECT_EQ(choisies, 0);
    EXPECT_EQ(choix.Action, kIntact.Action) << "Enter without a choice validates nothing";
}

TEST_F(ChoixActionSuiviEssai, CancelledWaysChangeNothing) {
    // A second top-level window, needed by the last case to take the activation away from the
    // chooser.
    vcl::TForm ailleurs;
    ailleurs.SetBounds(0, 0, 100, 100);
    struct Cas {
        const char* nom;
        std::function<void(TFicheDoubleSelection*)> fermer;
    };
    const std::vector<Cas> cas = {
            {"Cancel", [](TFicheDoubleSelection* f) { QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton); }},
            {"Escape", [](TFicheDoubleSelection* f) { QTest::keyClick(f->ListeDoubleSelection2, Qt::Key_Escape); }},
            {"the close box", [](TFicheDoubleSelection* f) { f->close(); }},
            {"another window activated",
             [&](TFicheDoubleSelection* f) {
                 ailleurs.show();
                 // The chooser must first hold the activation in order to lose it. Events are
                 // processed after each change so that the form is told of one before the next is
                 // asked for.
                 f->activateWindow();
                 QApplication::processEvents();
                 ailleurs.activateWindow();
                 QApplication::processEvents();
                 if (f->ModalResult() == vcl::mrNone) {
                     ADD_FAILURE() << "the window did not close when it lost the focus";
                     // After the failure is recorded, the form is closed by hand so that the test
                     // ends instead of waiting in the modal loop.
                     f->SetModalResult(vcl::mrCancel);
                 }
             }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_FALSE(Choisir(true, true, visite, [&](TFicheDoubleSelection* f) {
            // a row chosen with the keys first: the way out still gives nothing back
            QTest::keyClick(f->ListeDoubleSelection2, Qt::Key_Down);
            c.fermer(f);
        }));
        EXPECT_EQ(choix.Reception, kIntact.Reception);
        EXPECT_EQ(choix.Action, kIntact.Action);
        // Hidden after each case, so that the other window is shown anew only by the case that
        // uses it.
        ailleurs.hide();
    }
}

TEST_F(ChoixActionSuiviEssai, WithoutAnyKindNothingToValidate) {
    std::vector<uint32_t> toutes;
    // The numbers are gathered first and the kinds deleted afterwards, so the table does not
    // change under the walk.
    UniteActionsDeSuivi().Parcourir(0, [&] {
        toutes.push_back(NumeroActionChoixEssai());
        return false;
    });
    for (uint32_t a : toutes) {
        // Deletion works on the current record, so each kind has to be made current beforehand.
        ASSERT_TRUE(StockageAllerAuRecord(UniteActionsDeSuivi().Table(), a));
        ActionDeSuiviSupprimer();
    }
    ASSERT_EQ(ActionsDeSuiviNombre(), 0u);
    struct Cas {
        bool envois;
        std::vector<uint32_t> receptions;
    };
    // With no kind left, both lists are empty when shown together, while the receptions alone
    // still have their none row. That row is not preselected, so there is nothing to validate in
    // either case.
    for (const Cas& c : {Cas{true, {}}, Cas{false, {0u}}}) {
        SCOPED_TRACE(c.envois ? "both lists" : "the receptions alone");
        // Starts with one element so that finding it empty afterwards proves the script copied the
        // form's list.
        std::vector<uint32_t> envois{1}, receptions;
        bool valider = true;
        const bool ok = Choisir(c.envois, true, 0, [&](TFicheDoubleSelection* f) {
            envois = f->Envois;
            receptions = f->Receptions;
            valider = f->BoutonValider->isEnabled();
            // below the rows, and Enter: nothing
            QTest::mouseClick(f->ListeDoubleSelection2->Client(), Qt::LeftButton, {},
                              QPoint(20, f->ListeDoubleSelection2->Client()->height() - 5));
            QTest::keyClick(f->ListeDoubleSelection2, Qt::Key_Return);
            QApplication::processEvents();
            // Neither the click under the rows nor Enter should have closed the form, so Escape
            // ends the run.
            if (f->ModalResult() == vcl::mrNone) QTest::keyClick(f->ListeDoubleSelection2, Qt::Key_Escape);
        });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(envois.empty());
        EXPECT_EQ(receptions, c.receptions);
        EXPECT_FALSE(valider);
    }
}

// Each list shows between 8 and 12 rows; a longer one scrolls, the window widened by the scroll bar.
TEST_F(ChoixActionSuiviEssai, ListsCountedBetweenEightAndTwelveRows) {
    struct Mesure {
        int lignes1 = 0, lignes2 = 0, largeur = 0;
    };
    auto mesurer = [&](bool envois) {
        Mesure m;
        EXPECT_TRUE(Choisir(envois, true, 0, [&](TFicheDoubleSelection* f) {
            // A row takes its height plus the line that separates it from the next. Dividing the
            // client height by this sum gives the number of whole rows shown.
            const int ligne = f->ListeDoubleSelection->DefaultRowHeight() + f->ListeDoubleSelection->ListLineWidth();
            // With the receptions alone the upper list is hidden and its count stays 0.
            if (envois) m.lignes1 = f->ListeDoubleSelection->HauteurClient() / ligne;
            m.lignes2 = f->ListeDoubleSelection2->HauteurClient() / ligne;
            m.largeur = f->ClientWidth();
            CliquerLigneChoixAction(f->ListeDoubleSelection2, 1);
        }));
        return m;
    };
    // The checks on the lower limit mean something only if there are fewer than 8 sendings.
    ASSERT_LT(Sorte(true).size(), 8u);
    const Mesure peu = mesurer(true);
    EXPECT_EQ(peu.lignes1, 8) << Sorte(true).size() << " sendings count for 8 rows";
    EXPECT_EQ(peu.lignes2, 8);
    // New kinds are receptions unless modified, so only the lower list grows: 7 receptions, shown
    // in 8 rows above, become 10.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ActionDeSuiviCreer("Reception " + std::to_string(i), "R" + std::to_string(i), 100 + i));
    ASSERT_EQ(Sorte(false).size(), 10u);
    EXPECT_EQ(mesurer(true).lignes2, 10);
    EXPECT_EQ(mesurer(false).lignes2, 11) << "with its none row";
    // Seven more make 17 receptions, beyond the limit of 12 rows. The sendings have not changed
    // and keep their 8 rows.
    for (int i = 3; i < 10; ++i) ASSERT_TRUE(ActionDeSuiviCreer("Reception " + std::to_string(i), "R" + std::to_string(i), 100 + i));
    const Mesure beaucoup = mesurer(true);
    EXPECT_EQ(beaucoup.lignes1, 8);
    EXPECT_EQ(beaucoup.lignes2, 12) << "17 receptions: 12 rows shown";
    EXPECT_EQ(beaucoup.largeur, peu.largeur + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST_F(ChoixActionSuiviEssai, PlacedBesideTheAnchor) {
    const QRect ecran(0, 0, 1280, 800); // two thirds: 533
    struct Cas {
        const char* nom;
        QRect ancre;
        QSize taille;
        // Across, the window starts at the moved rectangle's right edge if it fits: 100 + 225 +
        // 745 = 1070, and 1070 + 210 = 1280 just fits. One pixel more and it ends at the
        // rectangle's left edge, 325 - 210 = 115. If neither side has room it is centred, (1280 -
        // 210) / 2 = 535.
        QRect attendu;
    };
    // the anchor's rectangle moved 225 pixels right: {325, 200, 300, 20} for the first anchor
    const std::vector<Cas> cas = {
            {"room on the right: right of the moved rectangle, 12 above its top", {100, 200, 300, 20}, {210, 400}, {625, 188, 210, 400}},
            {"just fitting on the right", {100, 200, 745, 20}, {210, 400}, {1070, 188, 210, 400}},
            {"one pixel short on the right: on the left of the moved rectangle", {100, 200, 746, 20}, {210, 400}, {115, 188, 210, 400}},
            {"near the right edge: on the left of the moved rectangle", {1000, 200, 300, 20}, {210, 400}, {1015, 188, 210, 400}},
            {"room on neither side: centred", {-100, 200, 1200, 20}, {210, 400}, {535, 188, 210, 400}},
            {"near the bottom: centred", {100, 600, 300, 20}, {210, 400}, {625, 200, 210, 400}},
            {"taller than two thirds but fitting below: kept", {100, 100, 300, 20}, {210, 700}, {625, 88, 210, 700}},
            {"taller, passing the bottom: two thirds", {100, 200, 300, 20}, {210, 760}, {625, 188, 210, 533}},
            {"two thirds would pass too: the room left less 10", {100, 400, 300, 20}, {210, 760}, {625, 388, 210, 402}},
            {"hardly any room left: 330, centred", {100, 700, 300, 20}, {210, 760}, {625, 235, 210, 330}},
            {"anchor at the top: centred", {100, 0, 300, 20}, {210, 400}, {625, 200, 210, 400}},
    };
    // Down, the top is the anchor's less 12. A window over 533 high that would pass the bottom is
    // cut to 533, or to the room left less 10 when that passes too: 800 - 388 - 10 = 402. The
    // height does not go below 330, and a window that still passes the bottom, or would start
    // above the screen, is centred: (800 - 330) / 2 = 235.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(PlacerChoixActionSuivi(c.ancre, c.taille, ecran), c.attendu);
    }

    // the real window beside an anchor near the screen's right edge
    const vcl::TRect bureau = vcl::Screen().Desktop();
    QWidget ancre;
    // Without a frame, the widget's own corner is the window's corner, so the positions computed
    // from it need no allowance for a title bar.
    ancre.setWindowFlag(Qt::FramelessWindowHint);
    // The anchor ends 10 pixels before the right edge of the desktop. Moved 225 to the right it
    // passes that edge, which leaves only the left side for the chooser.
    ancre.setGeometry(bureau.Left + bureau.Width() - 260, bureau.Top + 100, 250, 30);
    ancre.show();
    QApplication::processEvents();
    QRect fenetre;
    ASSERT_TRUE(Choisir(true, true, 0, [&](TFicheDoubleSelection* f) {
        fenetre = f->frameGeometry();
        CliquerLigneChoixAction(f->ListeDoubleSelection, 1);
    }, &ancre));
    const QPoint point = ancre.mapToGlobal(QPoint(225, 0));
    // QRect::right() is the last column inside the rectangle, so one is added to get the edge that
    // touches the moved rectangle.
    EXPECT_EQ(fenetre.right() + 1, point.x()) << "on the left of the moved rectangle";
    EXPECT_EQ(fenetre.top(), ancre.mapToGlobal(QPoint(0, 0)).y() - 12);

    // near the bottom: centred on the screen
    ancre.move(bureau.Left + 10, bureau.Top + bureau.Height() - 40);
    QApplication::processEvents();
    ASSERT_TRUE(Choisir(true, true, 0, [&](TFicheDoubleSelection* f) {
        fenetre = f->frameGeometry();
        CliquerLigneChoixAction(f->ListeDoubleSelection, 1);
    }, &ancre));
    EXPECT_EQ(fenetre.top(), bureau.Top + (bureau.Height() - fenetre.height()) / 2);
    EXPECT_EQ(fenetre.left(), ancre.mapToGlobal(QPoint(225 + ancre.width(), 0)).x()) << "room on the right of the moved rectangle";
}

TEST_F(ChoixActionSuiviEssai, ModifierOfferedByGuidanceRefillsBothLists) {
    // not offered today: hidden
    std::vector<bool> visibles;
    // The guidance hooks are still untouched at this point, which is why this run comes before
    // they are replaced below.
    ASSERT_TRUE(Choisir(true, true, appel, [&](TFicheDoubleSelection* f) {
        visibles = {f->PanelNouveau->isVisibleTo(f), f->PanelNouveau2->isVisibleTo(f)};
        test::SauverImage(f, "choix-action-suivi-administrateur");
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    }));
    EXPECT_EQ(visibles, (std::vector<bool>{false, false}));

    // offered: a click on a list's "Modifier" opens the editor of that side beside the window
    std::vector<std::pair<QWidget*, bool>> editions;
    uint32_t nouvelle = 0;
    OrientationEcrans.EditionActionsDeSuiviOfferte = [] { return true; };
    // Stands in for the editor: it notes which form and which side it was called with, then adds a
    // kind so that the refilled lists differ from those first shown.
    OrientationEcrans.EditerListeActionsDeSuivi = [&](QWidget* fiche, bool envois) {
        editions.emplace_back(fiche, envois);
        // the editor adds a kind of that side and renames the current one
        ASSERT_TRUE(ActionDeSuiviCreer(envois ? "Convocation" : "Appel des parents", envois ? "CVC" : "ADP", 80));
        // The creation leaves the new kind current, so its number is taken at once. For a sending,
        // the change of side that follows applies to that same record.
        nouvelle = NumeroActionChoixEssai();
        if (envois) {
            ASSERT_TRUE(ActionDeSuiviModifierEnvoi(1));
        }
    };
    struct Cas {
        const char* nom;
        bool envois; // the panel clicked
    };
    for (const Cas& c : {Cas{"the sendings' Modifier", true}, Cas{"the receptions' Modifier", false}}) {
        SCOPED_TRACE(c.nom);
        editions.clear();
        std::vector<uint32_t> envois, receptions;
        int lignes1 = -1, lignes2 = -1, choisies = -1;
        bool validerAvant = false, validerApres = true;
        TFicheDoubleSelection* fiche = nullptr;
        // A reception is preselected so that Valider is enabled before the edit. Finding it
        // disabled afterwards then shows that the refill dropped the selection.
        ASSERT_TRUE(Choisir(true, true, visite, [&](TFicheDoubleSelection* f) {
            fiche = f;
            visibles = {f->PanelNouveau->isVisibleTo(f), f->PanelNouveau2->isVisibleTo(f)};
            validerAvant = f->BoutonValider->isEnabled();
            if (c.envois) test::SauverImage(f, "choix-action-suivi-modifier-administrateur");
            TVyxPanel* modifier = c.envois ? f->PanelNouveau : f->PanelNouveau2;
            QTest::mouseClick(modifier, Qt::LeftButton, {}, modifier->rect().center());
            QApplication::processEvents();
            // Everything is read after the editor has returned and before the last click, which
            // chooses the new kind and closes the form.
            envois = f->Envois;
            receptions = f->Receptions;
            lignes1 = f->ListeDoubleSelection->RowCount();
            lignes2 = f->ListeDoubleSelection2->RowCount();
            choisies = f->ListeDoubleSelection->NombreLignesSelectionnees() + f->ListeDoubleSelection2->NombreLignesSelectionnees();
            validerApres = f->BoutonValider->isEnabled();
            TVyxStringList* liste = c.envois ? f->ListeDoubleSelection : f->ListeDoubleSelection2;
            CliquerLigneChoixAction(liste, LigneChoixAction(c.envois ? f->Envois : f->Receptions, nouvelle));
        }));
        EXPECT_EQ(visibles, (std::vector<bool>{true, true}));
        ASSERT_EQ(editions.size(), 1u);
        // Only the address is compared: the form is not used through this pointer once the run is
        // over.
        EXPECT_EQ(editions[0].first, fiche);
        EXPECT_EQ(editions[0].second, c.envois);
        // The expected lists are read from the table now, after the run, so they include the kind
        // added by the editor.
        EXPECT_EQ(envois, Sorte(true)) << "both lists refilled";
        EXPECT_EQ(receptions, Sorte(false));
        EXPECT_EQ(lignes1, int(envois.size()));
        EXPECT_EQ(lignes2, int(receptions.size()));
        EXPECT_TRUE(validerAvant);
        EXPECT_EQ(choisies, 0) << "a new choice is needed";
        EXPECT_FALSE(validerApres);
        EXPECT_EQ(choix.Reception, !c.envois);
        EXPECT_EQ(choix.Action, nouvelle);
    }

    // a teacher logged in: never offered
    ASSERT_TRUE(connexion.ConnecterProfesseurGenerique());
    ASSERT_TRUE(ModeEnseignant());
    // The hook still answers that editing is offered, so it is teacher mode alone that hides both
    // panels here.
    EXPECT_FALSE(Choisir(true, true, 0, [&](TFicheDoubleSelection* f) {
        visibles = {f->PanelNouveau->isVisibleTo(f), f->PanelNouveau2->isVisibleTo(f)};
        QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
    }));
    EXPECT_EQ(visibles, (std::vector<bool>{false, false}));
}

} // namespace
