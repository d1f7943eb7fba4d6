// In-place entries: how each key, focus change or outside call ends an entry, and what comes back.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <stdexcept>

#include "Ecran.h"
#include "controls/SaisieDuree.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"

namespace tvl {
namespace {

using namespace vcl;

// A shown, active form with a panel to edit over and a second focusable control to leave to.
class Saisie : public ::testing::Test {
protected:
    // The edit at the bottom lies outside the panel, from y = 160, so an entry opened over the
    // panel never covers the control used to leave it.
    void SetUp() override {
        fiche.SetBounds(100, 100, 400, 200);
        panel = new TVyxPanel(&fiche);
        panel->SetBounds(0, 0, 400, 150);
        autre = new TCustomEdit(&fiche);
        autre->SetBounds(0, 160, 100, 22);
        fiche.Show();
        fiche.activateWindow();
        QApplication::setActiveWindow(&fiche);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    }
    // Runs the action from inside the entry's message loop.
    static void Pendant(std::function<void()> action) { QTimer::singleShot(0, [action] { action(); }); }

    TForm fiche;
    TVyxPanel* panel = nullptr;
    TCustomEdit* autre = nullptr;
};

// One row: how the field is set up, what is typed, how the entry is ended, and the result, text,
// key and end state expected.
struct CasSimple {
    const char* nom;
    bool obligatoire;
    TTestToucheValidation test;
    const char* tape;                      // typed before the ending action
    // Receives both controls because some endings act on the field and others move the focus away
    // from it.
    std::function<void(QWidget*, QWidget*)> fin;  // the field, the other control
    bool resultat;
    const char* texte;
    TypeToucheDeValidation touche;
    // Compared as a whole, so a row must name every flag it expects.
    TFinSaisie etat;
};

void Touche(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(w, k, m); }

TEST_F(Saisie, EtatsDeFinDuChampSimple) {
    // Return and leaving both validate, but leaving adds fsSortie and reports no key. The text is
    // trimmed: "  xy  " comes back as "xy". Abandoning from outside sets fsValidee together with
    // fsAbandonnee, and the call still returns false, so fsValidee alone does not prove success.
    const CasSimple cas[] = {
        {"Entrée valide", false, nullptr, "abc", [](QWidget* c, QWidget*) { Touche(c, Qt::Key_Return); }, true, "abc",
         tvRetour, fsValidee | fsConfirmee},
        {"Échap abandonne", false, nullptr, "abc", [](QWidget* c, QWidget*) { Touche(c, Qt::Key_Escape); }, false,
         "avant", tvAucune, fsAbandonnee},
        {"sortie valide", false, nullptr, "  xy  ", [](QWidget*, QWidget* a) { a->setFocus(); }, true, "xy", tvAucune,
         fsValidee | fsConfirmee | fsSortie},
        {"obligatoire vide : Entrée ignorée puis sortie abandonne", true, nullptr, "",
         [](QWidget* c, QWidget* a) {
             // A required field that is empty ignores Return and stays open, but the key is
             // already recorded. That is why the row expects tvRetour although the entry is
             // finally abandoned by the loss of focus.
             Touche(c, Qt::Key_Return);
             EXPECT_EQ(FinSaisie, 0);
             a->setFocus();
         },
         false, "avant", tvRetour, fsAbandonnee},
        {"Tab refusé par le test par défaut", false, nullptr, "t",
         [](QWidget* c, QWidget*) {
             // Without a key test Tab is no validating key. It moves the focus, so the entry ends
             // as a departure with tvAucune; the next row gives a test that accepts Tab, and gets
             // tvTabulationAvant without fsSortie.
             Touche(c, Qt::Key_Tab);  // leaves the field by navigation
         },
         true, "t", tvAucune, fsValidee | fsConfirmee | fsSortie},
        {"Tab accepté par le test", false, TesterToucheEntreeOuTabulation, "t",
         [](QWidget* c, QWidget*) { Touche(c, Qt::Key_Tab); }, true, "t", tvTabulationAvant, fsValidee | fsConfirmee},
        {"navigation : Début seul ne valide pas, Ctrl+Début oui", false, TesterToucheNavigation, "ab",
         [](QWidget* c, QWidget*) {
             // Home alone is a caret movement inside the text and must leave the entry running.
             Touche(c, Qt::Key_Home);
             EXPECT_EQ(FinSaisie, 0);
             Touche(c, Qt::Key_Home, Qt::ControlModifier);
         },
         true, "ab", tvDebut, fsValidee | fsConfirmee},
        {"navigation : Gauche ne sort qu'au début", false, TesterToucheNavigation, "ab",
         [](QWidget* c, QWidget*) {
             // The caret stands after "ab", so two presses bring it to the start and the third has
             // nowhere to go and ends the entry.
             Touche(c, Qt::Key_Left);
             Touche(c, Qt::Key_Left);
             EXPECT_EQ(FinSaisie, 0);
             Touche(c, Qt::Key_Left);
         },
         true, "ab", tvFlecheGauche, fsValidee | fsConfirmee},
        {"fin depuis l'extérieur", false, nullptr, "z", [](QWidget*, QWidget*) { EXPECT_TRUE(TerminerChampSaisieActif(false)); },
         true, "z", tvAucune, fsValidee | fsConfirmee | fsSortie},
        {"abandon depuis l'extérieur", false, nullptr, "z", [](QWidget*, QWidget*) { EXPECT_TRUE(TerminerChampSaisieActif(true)); },
         false, "avant", tvAucune, fsValidee | fsAbandonnee},
    };
    for (const CasSimple& c : cas) {
        SCOPED_TRACE(c.nom);
        // A non-empty opening value tells an abandoned entry, which keeps "avant", from one
        // validated with empty text.
        std::string texte = "avant";
        TypeToucheDeValidation touche = tvAucune;
        Pendant([&] {
            ASSERT_TRUE(ChampSaisieSimple);
            EXPECT_TRUE(TesterChampSaisieActif());
            // Removes the opening value, so the field holds exactly what the row types, or nothing
            // when that is empty.
            ChampSaisieSimple->SetText("");
            QTest::keyClicks(ChampSaisieSimple, c.tape);
            c.fin(ChampSaisieSimple, autre);
        });
        const bool r = SaisirDansRectangle(panel, TTypeDonnee::tdChaine, Rect(10, 10, 110, 30), 40, false, c.obligatoire,
                                           false, c.test, touche, texte);
        EXPECT_EQ(r, c.resultat);
        EXPECT_EQ(texte, c.texte);
        EXPECT_EQ(touche, c.touche);
        EXPECT_EQ(FinSaisie, c.etat);
        // Checked after every row, since the next one must find its own field through the same
        // global.
        EXPECT_FALSE(ChampSaisieSimple);
        EXPECT_FALSE(TesterChampSaisieActif());
    }
}

TEST_F(Saisie, UneSecondeSaisieTermineLaPremiereEtNeSOuvrePas) {
    std::string premier = "un", second = "deux";
    TypeToucheDeValidation t1 = tvAucune, t2 = tvAucune;
    // Starts at true, so the false expected below proves that the inner call was made and refused.
    bool r2 = true;
    Pendant([&] {
        QTest::keyClicks(ChampSaisieSimple, "x");
        // Called from inside the first entry's loop. Unlike the mark editor, which refuses a
        // second entry and stays open, this one validates the first entry and does not open the
        // second.
        r2 = SaisirDansRectangle(panel, TTypeDonnee::tdChaine, Rect(10, 40, 110, 60), 10, false, false, false, nullptr, t2, second);
    });
    EXPECT_TRUE(SaisirDansRectangle(panel, TTypeDonnee::tdChaine, Rect(10, 10, 110, 30), 10, false, false, false, nullptr, t1, premier));
    EXPECT_FALSE(r2);
    EXPECT_EQ(second, "deux");
    // The first entry kept what was typed, and its opening "un" was replaced.
    EXPECT_EQ(premier, "x");
}

TEST_F(Saisie, UneExceptionPendantLaSaisieLAbandonne) {
    std::vector<std::string> montrees;
    // The hook set below captures a local vector, so the previous one is put back before the test
    // returns. The checks in between are non-fatal and cannot skip that step.
    auto ancien = Application().OnShowException;
    Application().OnShowException = [&](const std::string& m) { montrees.push_back(m); };
    TTimer minuteur(nullptr);
    minuteur.SetInterval(1);
    minuteur.OnTimer = [&](TObject*) {
        // Stops the timer before throwing. Otherwise it could fire again and the exception would
        // be shown more than once, while exactly one text is expected.
        minuteur.SetEnabled(false);
        throw std::runtime_error("panne");
    };
    // The timer runs in the entry's own loop, so the exception arises while the field is open and
    // the opening text must survive it.
    std::string texte = "avant";
    TypeToucheDeValidation t = tvAucune;
    EXPECT_FALSE(SaisirDansRectangle(panel, TTypeDonnee::tdChaine, Rect(10, 10, 110, 30), 10, false, false, false, nullptr, t, texte));
    EXPECT_TRUE(FinSaisie & fsException);
    EXPECT_EQ(texte, "avant");
    EXPECT_EQ(montrees, std::vector<std::string>{"panne"});
    Application().OnShowException = ancien;
}

TEST_F(Saisie, ChampNumerique) {
    struct Cas {
        const char* tape;
        bool negatif;
        const char* attendu;
    };
    // A typed point becomes a comma, a letter is dropped, and a minus sign is kept only when
    // negatif is true: "-3" gives "3" or "-3".
    for (const Cas& c : {Cas{"1.5", false, "1,5"}, Cas{"2,5", false, "2,5"}, Cas{"-3", false, "3"}, Cas{"-3", true, "-3"},
                         Cas{"4a", false, "4"}}) {
        SCOPED_TRACE(c.tape);
        std::string texte;
        TypeToucheDeValidation t = tvAucune;
        Pendant([&] {
            QTest::keyClicks(ChampSaisieNumerique, c.tape);
            Touche(ChampSaisieNumerique, Qt::Key_Return);
        });
        // The mask is written with a point although the text comes back with a comma.
        EXPECT_TRUE(SaisirNombreDansRectangle(panel, TTypeDonnee::tdReel, Rect(10, 10, 110, 31), "###.##", false, false,
                                              false, nullptr, t, texte, c.negatif));
        EXPECT_EQ(texte, c.attendu);
    }
    // With a spinner the field gives up half its height to it.
    std::string texte = "1";
    TypeToucheDeValidation t = tvAucune;
    Pendant([&] {
        // The rectangle is 100 wide and 21 high. Half of 21 in whole pixels is 10, and one more
        // pixel is taken off, which leaves 89 for the field.
        EXPECT_EQ(ChampSaisieNumerique->width(), 100 - 1 - 10);
        ASSERT_TRUE(ChampSaisieNumerique->Spinner);
        // The spinner starts where the field ends: the left edge 10 plus the width 89, so 99.
        EXPECT_EQ(ChampSaisieNumerique->Spinner->x(), 10 + 89);
        test::SauverImage(&fiche, "saisie-numerique");
        // Escape ends this entry, as only the layout matters here; the call then returns false.
        Touche(ChampSaisieNumerique, Qt::Key_Escape);
    });
    EXPECT_FALSE(SaisirNombreDansRectangle(panel, TTypeDonnee::tdMot, Rect(10, 10, 110, 31), "99", true, false, false,
                                           nullptr, t, texte, false));
}

// A time field validates with its key and is cancelled when the user clicks elsewhere in the form.
TEST_F(Saisie, ChampHeure) {
    struct Cas {
        const char* nom;
        std::function<void()> fin;
        bool resultat;
        const char* attendu;
    };
    // Losing the focus to another control abandons a time field, whereas the simple field
    // validates in that case. The text goes back to "08:00".
    for (const Cas& c : {Cas{"Entrée", [] { Touche(ChampSaisieImage, Qt::Key_Return); }, true, "12:30"},
                         Cas{"clic ailleurs", [this] { QTest::mouseClick(autre, Qt::LeftButton); }, false, "08:00"}}) {
        SCOPED_TRACE(c.nom);
        std::string texte = "08:00";
        TypeToucheDeValidation t = tvAucune;
        Pendant([&] {
            ASSERT_TRUE(ChampSaisieImage);
            // Typing has to start at the first digit. From there "1230" overwrites "08:00" and
            // passes over the separator by itself.
            QTest::keyClick(ChampSaisieImage, Qt::Key_Home);
            QTest::keyClicks(ChampSaisieImage, "1230");
            EXPECT_EQ(ChampSaisieImage->Text(), "12:30");
            test::SauverImage(&fiche, "saisie-heure");
            c.fin();
        });
        EXPECT_EQ(SaisirImageDansRectangle(panel, TTypeDonnee::tdHeure, Rect(10, 10, 110, 31), nullptr, false, false,
                                           nullptr, t, texte),
                  c.resultat);
        EXPECT_EQ(texte, c.attendu);
    }
}

TEST_F(Saisie, ChampTexteEtDate) {
    std::string texte;
    TypeToucheDeValidation t = tvAucune;
    Pendant([&] {
        QTest::keyClicks(ChampSaisieTexte, "a");
        // Shift+Return breaks the line; Return alone validates even though the field accepts
        // several lines.
        Touche(ChampSaisieTexte, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(ChampSaisieTexte, "b");
        Touche(ChampSaisieTexte, Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirTexteDansRectangle(panel, Rect(10, 10, 200, 80), 100, false, true, TesterToucheNavigation, t, texte, true));
    EXPECT_EQ(texte, "a\nb");
    // Leaving a memo that does not validate on leaving cancels it.
    Pendant([&] { autre->setFocus(); });
    EXPECT_FALSE(SaisirTexteDansRectangle(panel, Rect(10, 10, 200, 80), 100, false, false, nullptr, t, texte, true));

    // The fraction is a time of day. Validating the untouched field returns whole days, so
    // 45000.75 becomes 45000.
    double date = 45000.75;
    Pendant([&] { Touche(ChampSaisieDate, Qt::Key_Return); });
    EXPECT_TRUE(SaisirDateDansRectangle(panel, Rect(10, 10, 110, 30), false, 0, 0, false, nullptr, t, date));
    EXPECT_EQ(date, 45000.0);
    // Delete is the only key sent, so it both clears the date and ends the entry. The call
    // succeeds with 0, which stands for no date.
    Pendant([&] { Touche(ChampSaisieDate, Qt::Key_Delete); });
    EXPECT_TRUE(SaisirDateDansRectangle(panel, Rect(10, 10, 110, 30), false, 0, 0, false, nullptr, t, date));
    EXPECT_EQ(date, 0.0);
    EXPECT_EQ(t, tvRetour);
}

// Covers durations typed as hours and minutes, counted in minutes, and as decimal hours, counted
// in hundredths of an hour.
TEST_F(Saisie, Duree) {
    struct Cas {
        bool decimal;
        double min, max, depart;
        const char* tape;
        bool resultat;
        double attendu;
    };
    // "2h30" is 2 * 60 + 30 = 150, and "-2h15" is -135 where the minimum allows a sign; with a
    // minimum of 0 the sign is dropped and "-2" gives 120. In decimal mode "1,5" is 150
    // hundredths. In the last row 5 hours make 300, above the maximum of 60: one message, a false
    // result and the opening value kept.
    for (const Cas& c : {Cas{false, 0, 600, 65, "", true, 65}, Cas{false, 0, 600, 0, "2h30", true, 150},
                         Cas{false, 0, 600, 0, "-2", true, 120}, Cas{false, -600, 600, 0, "-2h15", true, -135},
                         Cas{false, 0, 600, 0, "2h7", true, 120},  // the first minute digit is at most 5
                         Cas{true, 0, 1000, 0, "1,5", true, 150}, Cas{false, 0, 60, 0, "5", false, 0}}) {
        SCOPED_TRACE(c.tape);
        // The replacement counts into a local of this iteration, so the former hook is put back
        // before the iteration ends.
        auto ancien = ProcAfficherMessage;
        int messages = 0;
        ProcAfficherMessage = [&](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            ++messages;
            return 1;
        };
        double d = c.depart;
        Pendant([&] {
            // The field is found through the keyboard focus, which it holds while the entry is
            // open.
            QWidget* e = QApplication::focusWidget();
            ASSERT_TRUE(SaisieDureeEnCours());
            QTest::keyClicks(e, c.tape);
            Touche(e, Qt::Key_Return);
        });
        EXPECT_EQ(SaisirDuree(panel, Rect(10, 10, 110, 30), true, c.decimal, 1, c.min, c.max, d), c.resultat);
        EXPECT_EQ(d, c.attendu);
        EXPECT_EQ(messages, c.resultat ? 0 : 1);
        ProcAfficherMessage = ancien;
    }
    // Once the hours are full the caret stands after the separator: Backspace steps back over it and
    // erases no digit of the hours.
    for (const bool decimal : {false, true}) {
        SCOPED_TRACE(decimal);
        double d = 0;
        Pendant([&] {
            QWidget* e = QApplication::focusWidget();
            QTest::keyClicks(e, "12");
            Touche(e, Qt::Key_Backspace);
            Touche(e, Qt::Key_Return);
        });
        // The upper bounds match two full digits of hours: 99 * 60 + 59 = 5999 minutes, or 99,99
        // hours as 9999 hundredths.
        EXPECT_TRUE(SaisirDuree(panel, Rect(10, 10, 110, 30), true, decimal, 1, 0, decimal ? 9999 : 5999, d));
        // Both digits survived the Backspace: 12 hours are 1200 hundredths or 12 * 60 = 720
        // minutes. Losing the 2 would have left one hour.
        EXPECT_EQ(d, decimal ? 1200 : 720);
    }
    // Escape must return false and leave the caller's value untouched.
    double d = 30;
    Pendant([&] { Touche(QApplication::focusWidget(), Qt::Key_Escape); });
    EXPECT_FALSE(SaisirDuree(panel, Rect(10, 10, 110, 30), true, false, 1, 0, 600, d));
    EXPECT_EQ(d, 30);
}

} // namespace
} // namespace tvl
