// The mark, average and scale editors typed with the real keyboard: labels, bounds, movement keys,
// and the one answer to "is an entry in progress" and "end it".
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UtilisateursEssai.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "platform/spell/Correcteur.h"
#include "foundation/ValeursNotes.h"

namespace tvl {
namespace {

using namespace vcl;

// Types into the mark, average, scale and rich text editors with simulated keys, then checks the
// value, the ending key, the messages and the end state. An entry call does not return until its
// editor closes, so a test first queues its typing on a zero-delay timer and then makes the call;
// the timer fires inside the entry's loop. The fixture gives a shown, active form with a panel to
// edit over, and a message procedure that records the text and answers 1. Open editors are reached
// through the globals ChampSaisieNote and ChampSaisieTexteRiche, and the way an entry ended
// through the global FinSaisie, so tests must leave no entry open.
class SaisieNotes : public ::testing::Test {
protected:
    // The form has to be shown and active before a test runs, since the editors depend on keyboard
    // focus. The assertion is fatal, and googletest then skips the test body.
    void SetUp() override {
        fiche.SetBounds(100, 100, 400, 200);
        panel = new TVyxPanel(&fiche);
        panel->SetBounds(0, 0, 400, 150);
        autre = new TCustomEdit(&fiche);
        autre->SetBounds(0, 160, 100, 22);
        fiche.Show();
        QApplication::setActiveWindow(&fiche);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
        // The hook holds a pointer to the fixture and must not be called after it is gone. garde_
        // is built from the hook before SetUp replaces it, because members are initialised first.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return 1;
        };
    }
    // Types into the open mark editor from inside its loop.
    static void Pendant(std::function<void(TChampsSaisieNoteOuCoefficient*)> action) {
        // Queue this before the entry call, not after: the call blocks until something ends the
        // edit. The action is copied into the timer's lambda, but whatever it captured by
        // reference must live until the entry returns.
        QTimer::singleShot(0, [action] {
            ASSERT_TRUE(ChampSaisieNote);
            ASSERT_TRUE(ChampSaisieNote->isVisible());
            EXPECT_TRUE(TesterSaisieEnCours());
            action(ChampSaisieNote.data());
        });
    }

    TForm fiche;
    // The fixture creates both controls with the form as their constructor argument and never
    // deletes them itself.
    TVyxPanel* panel = nullptr;
    TCustomEdit* autre = nullptr;
    essai::GardeCrochet<TProcAfficherMessage> garde_{ProcAfficherMessage};
    std::vector<std::string> messages;
};

// A mark holds its units times 256 plus its hundredths, so 8,50 is 8 * 256 + 50 = 2098, not 850.
// Negative marks are built with NoteRendreNegative, because a negative u would still add c
// upwards.
constexpr TNote SnN(int u, int c = 0) { return TNote(u * 256 + c); }

// One row of the table: the mark and maximum the editor opens with, the keys to send, and what
// must come back.
struct SnCas {
    const char* nom;
    TNote avant;
    TNote maximum;
    std::function<void(QWidget*)> frappe;
    bool resultat;
    // For a row with a false result this must repeat avant, because the loop then compares avant
    // itself.
    TNote apres;
    // Compared only when the entry succeeds.
    TypeToucheDeValidation touche;
    size_t messages;
};

TEST_F(SaisieNotes, FrappeDansUneCelluleDeNote) {
    // Builds the usual action, some text and then one ending key. The text pointer is kept, not
    // copied, so pass string literals.
    const auto taper = [](const char* t, Qt::Key fin = Qt::Key_Return) {
        return [t, fin](QWidget* c) {
            QTest::keyClicks(c, t);
            QTest::keyClick(c, fin);
        };
    };
    // A single decimal fills the tenths: "8,5" gives 8,50. A refused letter and a mark out of
    // range differ: "x" leaves the mark alone, shows nothing and Return still succeeds, while "25"
    // on a scale of twenty gives one message and a false result.
    const SnCas cas[] = {
        {"chiffres dans une case vide", kNoteSansValeur, kNoteVingt, taper("15"), true, SnN(15), tvRetour, 0},
        {"décimales après la virgule", kNoteSansValeur, kNoteVingt, taper("8,5"), true, SnN(8, 50), tvRetour, 0},
        {"« a » donne Abs", kNoteSansValeur, kNoteVingt, taper("a"), true, kNoteAbsent, tvRetour, 0},
        {"« r » donne N.Rdu", SnN(12), kNoteVingt, taper("r"), true, kNoteNonRendu, tvRetour, 0},
        {"« d », « n », « i »", kNoteSansValeur, kNoteVingt, taper("i"), true, kNoteInapte, tvRetour, 0},
        {"Retour arrière vide un libellé : la note est effacée", kNoteAbsent, kNoteVingt,
         [](QWidget* c) {
             // One Backspace removes the whole label, not its last letter. Return on the empty
             // text then succeeds and yields kNoteSansValeur.
             QTest::keyClick(c, Qt::Key_Backspace);
             EXPECT_EQ(ChampSaisieNote->Text(), "");
             QTest::keyClick(c, Qt::Key_Return);
         },
         true, kNoteSansValeur, tvRetour, 0},
        {"« abs » en toutes lettres sur une note : Abs, pas 0,00", SnN(12), kNoteVingt, taper("abs"), true, kNoteAbsent, tvRetour, 0},
        {"« disp » en toutes lettres : Disp, son « i » n'en fait pas Inap", kNoteSansValeur, kNoteVingt, taper("disp"), true,
         kNoteDispense, tvRetour, 0},
        {"« n.rdu » : N.Rdu", kNoteSansValeur, kNoteVingt, taper("n.rdu"), true, kNoteNonRendu, tvRetour, 0},
        {"un chiffre après un libellé le remplace", kNoteAbsent, kNoteVingt, taper("a7"), true, SnN(7), tvRetour, 0},
        {"une lettre quelconque est refusée", kNoteSansValeur, kNoteVingt, taper("x"), true, kNoteSansValeur, tvRetour, 0},
        {"une lettre refusée ne change pas la note", SnN(11), kNoteVingt, taper("x"), true, SnN(11), tvRetour, 0},
        {"au-dessus du barème : un message, l'ancienne note reste", SnN(12), kNoteVingt, taper("25"), false, SnN(12),
         tvRetour, 1},
        {"barème 100 : 100 depuis 10,00", kNoteSansValeur, SnN(100),
         [](QWidget* c) {
             QTest::keyClicks(c, "10");
             // Puts the caret between the units and the separator of "10,00", so that the next
             // digit enlarges the units instead of the decimals.
             ChampSaisieNote->setCursorPosition(2);
             QTest::keyClicks(c, "0");
             // The text stays five characters long: inserting 0 into "10,00" pushes out the last
             // decimal. It still reads as 100 * 256 = 25600.
             EXPECT_EQ(ChampSaisieNote->Text(), "100,0");
             QTest::keyClick(c, Qt::Key_Return);
         },
         true, SnN(100), tvRetour, 0},
        {"Bas valide avec le code 5", SnN(9), kNoteVingt, [](QWidget* c) { QTest::keyClick(c, Qt::Key_Down); }, true, SnN(9),
         tvFlecheBas, 0},
        {"Gauche ne sort qu'au début du texte", SnN(9), kNoteVingt,
         [](QWidget* c) {
             // From position 2 Left just moves the caret, and FinSaisie at 0 shows that the entry
             // goes on. From position 0 the same key ends it with tvFlecheGauche.
             ChampSaisieNote->setCursorPosition(2);
             QTest::keyClick(c, Qt::Key_Left);
             EXPECT_EQ(FinSaisie, 0);
             ChampSaisieNote->setCursorPosition(0);
             QTest::keyClick(c, Qt::Key_Left);
         },
         true, SnN(9), tvFlecheGauche, 0},
        {"Ctrl+Gauche sort au milieu", SnN(9), kNoteVingt,
         [](QWidget* c) {
             // Same caret position as in the row above, but with Ctrl the key ends the entry at
             // once.
             ChampSaisieNote->setCursorPosition(2);
             QTest::keyClick(c, Qt::Key_Left, Qt::ControlModifier);
         },
         true, SnN(9), tvFlecheGauche, 0},
        {"Échap abandonne", SnN(9), kNoteVingt, taper("3", Qt::Key_Escape), false, SnN(9), tvAucune, 0},
        {"Tab valide", kNoteSansValeur, kNoteVingt, taper("7", Qt::Key_Tab), true, SnN(7), tvTabulationAvant, 0},
    };
    for (const SnCas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The count is checked row by row, so messages from earlier rows must not remain.
        messages.clear();
        // Capturing the row by reference works because the entry call below returns before the
        // loop moves on.
        Pendant([&](TChampsSaisieNoteOuCoefficient* champ) { c.frappe(champ); });
        TypeToucheDeValidation touche = tvAucune;
        TNote note = c.avant;
        const bool ok = SaisirNoteDansRectangle(panel, Rect(10, 10, 50, 30), false, false, 0, c.maximum,
                                                TesterToucheNavigation, touche, note);
        EXPECT_EQ(ok, c.resultat);
        EXPECT_EQ(ok ? note : c.avant, c.apres);
        if (ok) {
            EXPECT_EQ(touche, c.touche);
        }
        EXPECT_EQ(messages.size(), c.messages);
        // The pointer must be empty again, otherwise Pendant in the next row could act on the
        // previous editor.
        EXPECT_FALSE(ChampSaisieNote);
        EXPECT_FALSE(TesterSaisieEnCours());
    }
    // the bounds message as the user reads it
    messages.clear();
    Pendant([](TChampsSaisieNoteOuCoefficient* c) {
        QTest::keyClicks(c, "25");
        QTest::keyClick(c, Qt::Key_Return);
    });
    TypeToucheDeValidation t = tvAucune;
    TNote n = kNoteSansValeur;
    // With no key test given, Return is still enough to end the entry.
    EXPECT_FALSE(SaisirNoteDansRectangle(panel, Rect(10, 10, 50, 30), false, false, 0, kNoteVingt, nullptr, t, n));
    ASSERT_EQ(messages.size(), 1u);
    // The text is in single bytes: \xEA is the Latin-1 circumflex e, and the escape stops there
    // because t is no hexadecimal digit. The lower bound has an extra space before it, giving it
    // the width of "20,00".
    EXPECT_EQ(messages[0], "La valeur doit \xEAtre comprise entre  0,00 et 20,00.");
}

TEST_F(SaisieNotes, BonusSigneEtMoyennesSansLettres) {
    Pendant([](TChampsSaisieNoteOuCoefficient* c) {
        QTest::keyClicks(c, "-2,5");
        EXPECT_EQ(ChampSaisieNote->Text(), "-2,50");
        QTest::keyClick(c, Qt::Key_Return);
    });
    TypeToucheDeValidation t = tvAucune;
    TNote n = kNoteSansValeur;
    // The negative minimum is what lets the sign in. The same field with a minimum of 0 drops it,
    // as the next entry shows.
    ASSERT_TRUE(SaisirNoteDansRectangle(panel, Rect(10, 10, 50, 30), false, false, NoteRendreNegative(kNoteVingt),
                                        kNoteVingt, nullptr, t, n));
    EXPECT_EQ(n, NoteRendreNegative(SnN(2, 50)));
    // A sign is refused when the minimum is not negative.
    Pendant([](TChampsSaisieNoteOuCoefficient* c) {
        QTest::keyClicks(c, "-3");
        // Only the sign is lost; the digit typed after it is kept.
        EXPECT_EQ(ChampSaisieNote->Text(), "3,00");
        QTest::keyClick(c, Qt::Key_Return);
    });
    // n still holds -2,50 from the entry above, which is outside the 0 to 20 range used next.
    n = kNoteSansValeur;
    ASSERT_TRUE(SaisirNoteDansRectangle(panel, Rect(10, 10, 50, 30), false, false, 0, kNoteVingt, nullptr, t, n));
    EXPECT_EQ(n, SnN(3));
    // Averages and coefficients take no letters: "a" stays out.
    Pendant([](TChampsSaisieNoteOuCoefficient* c) {
        QTest::keyClicks(c, "a4");
        // The 4 replaces the opening 1,00 instead of being added to it.
        EXPECT_EQ(ChampSaisieNote->Text(), "4,00");
        QTest::keyClick(c, Qt::Key_Return);
    });
    TNote moyenne = SnN(1);
    ASSERT_TRUE(SaisirMoyenneDansRectangle(panel, Rect(10, 10, 50, 30), false, false, 0, SnN(99), true, nullptr, t, moyenne));
    EXPECT_EQ(moyenne, SnN(4));
    // A scale: no decimals.
    Pendant([](TChampsSaisieNoteOuCoefficient* c) {
        // Selects the opening value so that the typed digits replace it.
        c->selectAll();
        QTest::keyClicks(c, "a1,0");
        // The letter and the comma are both ignored, which leaves 1 and 0, hence a scale of 10 and
        // not 1,0.
        EXPECT_EQ(ChampSaisieNote->Text(), "10");
        QTest::keyClick(c, Qt::Key_Return);
    });
    TNote bareme = kNoteVingt;
    ASSERT_TRUE(SaisirBaremeDansRectangle(panel, Rect(10, 10, 50, 30), true, false, 0, SnN(100), true, nullptr, t, bareme));
    EXPECT_EQ(bareme, SnN(10));
}

// Ending from outside: nothing open answers false; an open editor ends validated and left (the
// grid does not go on), or abandoned; a second editor is refused while one is open.
TEST_F(SaisieNotes, TerminerSaisieEnCours) {
    EXPECT_FALSE(TesterSaisieEnCours());
    // FinSaisie keeps the state of the last entry. Clearing it first lets the check below show
    // that a call with nothing open does not touch it.
    FinSaisie = 0;
    EXPECT_FALSE(TerminerSaisieEnCours(false));
    EXPECT_EQ(FinSaisie, 0);
    for (const bool abandon : {false, true}) {
        SCOPED_TRACE(abandon ? "abandon" : "validation");
        // Starts at true so that the false expected later can only come from the inner call.
        bool second = true;
        Pendant([&](TChampsSaisieNoteOuCoefficient* c) {
            QTest::keyClicks(c, "6");
            TypeToucheDeValidation t2 = tvAucune;
            TNote n2 = 0;
            // Tried from inside the first entry's loop. The refusal leaves the first editor open,
            // since TerminerSaisieEnCours still finds one to end just after.
            second = SaisirNoteDansRectangle(panel, Rect(60, 10, 100, 30), false, false, 0, kNoteVingt, nullptr, t2, n2);
            EXPECT_TRUE(TerminerSaisieEnCours(abandon));
        });
        TypeToucheDeValidation t = tvAucune;
        TNote n = SnN(1);
        const bool ok = SaisirNoteDansRectangle(panel, Rect(10, 10, 50, 30), false, false, 0, kNoteVingt,
                                                TesterToucheNavigation, t, n);
        EXPECT_FALSE(second);
        EXPECT_EQ(ok, !abandon);
        // The typed 6 reaches n only on validation; abandoning keeps the opening 1,00.
        EXPECT_EQ(n, abandon ? SnN(1) : SnN(6));
        if (!abandon) {
            EXPECT_EQ(FinSaisie, fsValidee | fsConfirmee | fsSortie);
        }
    }
}

// An exception while the editor is open ends the edit in error: a number is dropped, a validated
// rich text is kept.
TEST_F(SaisieNotes, ExceptionPendantLaSaisie) {
    auto& app = Application();
    essai::GardeCrochet<decltype(app.OnException)> garde{app.OnException};
    // The click handler throws while the entry's loop is running. The clicked point, 300 by 100,
    // lies outside both editor rectangles used in this test.
    panel->OnClick = [](TObject*) { throw std::runtime_error("panne"); };
    Pendant([this](TChampsSaisieNoteOuCoefficient* c) {
        QTest::keyClicks(c, "7");
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(300, 100));
    });
    TypeToucheDeValidation t = tvAucune;
    TNote n = SnN(1);
    EXPECT_FALSE(SaisirNoteDansRectangle(panel, Rect(10, 10, 50, 30), false, false, 0, kNoteVingt, nullptr, t, n));
    EXPECT_EQ(n, SnN(1));
    // Tests the one bit, as other end flags may be set with it.
    EXPECT_TRUE(FinSaisie & fsException);

    // Pendant cannot serve here: it waits for ChampSaisieNote, and the rich editor has its own
    // pointer.
    QTimer::singleShot(0, [this] {
        ASSERT_TRUE(ChampSaisieTexteRiche);
        QTest::keyClicks(ChampSaisieTexteRiche.data(), "Bon travail");
        // Marks the text as validated by hand before the click throws. This bit makes the
        // difference with the number above: the call returns true and hands back the text.
        FinSaisie |= fsValidee;
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(300, 100));
    });
    std::string texte;
    TypeToucheDeValidation t2 = tvAucune;
    EXPECT_TRUE(SaisirTexteRicheDansPanneau(panel, Rect(0, 0, 200, 60), 100, false, false, nullptr, t2, texte, true));
    EXPECT_EQ(texte, "Bon travail");
}

TEST_F(SaisieNotes, TexteRicheEntreeEtMajEntree) {
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(ChampSaisieTexteRiche);
        EXPECT_TRUE(TesterSaisieEnCours());
        QWidget* c = ChampSaisieTexteRiche.data();
        QTest::keyClicks(c, "Une");
        // Shift+Return adds a line break, while Return alone ends the entry. The break comes back
        // as a single newline character.
        QTest::keyClick(c, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(c, "deux");
        QTest::keyClick(c, Qt::Key_Return);
    });
    std::string texte;
    TypeToucheDeValidation t = tvAucune;
    ASSERT_TRUE(SaisirTexteRicheDansPanneau(panel, Rect(0, 0, 200, 60), 100, false, false, nullptr, t, texte, true));
    EXPECT_EQ(texte, "Une\ndeux");
    EXPECT_FALSE(ChampSaisieTexteRiche);
}

// The rich editor underlines mistakes only when the user may use the spell checker and wants it
// while typing: a user without the right gets no checker, whatever his preference.
TEST_F(SaisieNotes, TexteRicheCorrecteurSelonLeDroitEtLaPreference) {
    spell::TCorrecteurOrthographique correcteur;
    DefinirCorrecteurPartage(&correcteur);
    // Restores both globals in its destructor, so they are put back even when a fatal assertion
    // leaves the test early. Declared after correcteur, it is destroyed before it, and the shared
    // pointer never refers to a dead checker.
    struct SnRemise {
        bool preference = CorrectionPendantLaFrappe;
        ~SnRemise() {
            DefinirCorrecteurPartage(nullptr);
            CorrectionPendantLaFrappe = preference;
        }
    } remise;
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    struct Cas {
        bool droit, preference, souligne;
    };
    // The third value is the logical AND of the first two. The third row matters most: the
    // preference is on, but without the right nothing is underlined.
    const Cas cas[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "droit " << c.droit << ", préférence " << c.preference);
        // the consultation user has no spell checker
        ASSERT_TRUE(connexion.ConnecterSansFenetre(c.droit ? essai::kSecretaire : essai::kConsultation));
        CorrectionPendantLaFrappe = c.preference;
        bool souligne = false;
        QTimer::singleShot(0, [&souligne] {
            ASSERT_TRUE(ChampSaisieTexteRiche);
            // The presence of the underliner is read from the children of the document. It has to
            // be read while the entry is open, because the editor pointer is empty after the call
            // returns.
            souligne = ChampSaisieTexteRiche->document()->findChild<spell::TSoulignementFautes*>() != nullptr;
            QTest::keyClicks(ChampSaisieTexteRiche.data(), "Bon");
            QTest::keyClick(ChampSaisieTexteRiche.data(), Qt::Key_Return);
        });
        std::string texte;
        TypeToucheDeValidation t = tvAucune;
        ASSERT_TRUE(SaisirTexteRicheDansPanneau(panel, Rect(0, 0, 200, 60), 100, false, false, nullptr, t, texte, true));
        EXPECT_EQ(texte, "Bon");
        EXPECT_EQ(souligne, c.souligne);
    }
}

} // namespace
} // namespace tvl
