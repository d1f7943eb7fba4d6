// Entries over list cells, on a small list of 20-pixel rows under a title row.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "controls/SaisieCelluleListe.h"
#include "platform/vcl/Forms.h"

namespace tvl {
namespace {

using namespace vcl;

// Opens entry fields over the cells of a fake list and checks where they lie, how they end and
// what text comes back. The list answers the geometry questions of the entry code with fixed sizes
// and lets it scroll by writing premiere. Each entry call returns only when the entry is over, so
// a test queues a zero timer first; its lambda then acts on the open field through the global
// ChampSaisieSimple or ChampSaisieTexte.
class ListeEssai : public TControl, public IListeCellules {
public:
    explicit ListeEssai(QWidget* p) : TControl(p) { SetBounds(0, 0, 300, 130); }
    QWidget* Controle() override { return this; }
    TFont PoliceCanevas() override {
        TFont f;
        f.SetName("Arial");
        f.SetHeight(-12);
        // Red is unlike the black expected of the field, so a field that took over the list's text
        // colour would be noticed.
        f.SetColor(clRed);
        return f;
    }
    int LireHauteurLigne(int) override { return 20; }
    // Row 0 is the title; data rows follow from the first visible one.
    TRect CalculerRectangleCellule(int colonne, int ligne) override {
        // Rows are 21 pixels apart, 20 plus a separating line. With premiere at 1, row 2 is at 42;
        // with premiere at 5, row 5 is at 21, just under the title, which never moves.
        const int y = ligne == 0 ? 0 : 21 * (ligne - premiere + 1);
        return Rect(colonne * 100, y, colonne * 100 + 99, y + 20);
    }
    int LargeurColonneAffichee(int) override { return 99; }
    int NombreLignesFixes() override { return 1; }
    int PremiereLigneVisible() override { return premiere; }
    void EcrirePremiereLigneVisible(int l) override { premiere = l; }
    int premiere = 1;
};

class Cellule : public ::testing::Test {
protected:
    void SetUp() override {
        fiche.SetBounds(0, 0, 300, 200);
        liste = new ListeEssai(&fiche);
        autre = new TCustomEdit(&fiche);
        autre->SetBounds(0, 170, 50, 20);
        fiche.Show();
        // The form must be the active window for the entry field to get the keyboard focus.
        QApplication::setActiveWindow(&fiche);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    }
    TForm fiche;
    ListeEssai* liste = nullptr;
    TCustomEdit* autre = nullptr;
};

TEST_F(Cellule, ObligatoireVideQuitteeParUnClicAilleurs) {
    std::string texte = "nom";
    TypeToucheDeValidation t = tvAucune;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(ChampSaisieSimple);
        // Cell (1, 2) is 99 by 20 at (100, 42); the field is one pixel smaller each way, which
        // leaves the grid lines visible.
        EXPECT_EQ(ChampSaisieSimple->geometry(), QRect(100, 42, 98, 19));
        EXPECT_EQ(ChampSaisieSimple->Font().Color(), clBlack);
        ChampSaisieSimple->SetText("");
        EXPECT_TRUE(TerminerChampSaisieActif(false));
    });
    // A required cell left empty gives up the entry: the call returns false and the caller's text
    // is untouched.
    EXPECT_FALSE(SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, 1, 2, 30, true, true, nullptr, t, texte));
    EXPECT_EQ(FinSaisie, fsAbandonnee);
    EXPECT_EQ(texte, "nom");
}

TEST_F(Cellule, MotDePasse) {
    std::string texte = "secret";
    TypeToucheDeValidation t = tvAucune;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(ChampSaisieSimple->echoMode(), QLineEdit::Password);
        // Nothing is selected, so typing adds to the text; with a selection the "2" would replace
        // "secret".
        EXPECT_FALSE(ChampSaisieSimple->hasSelectedText());
        QTest::keyClicks(ChampSaisieSimple, "2");
        QTest::keyClick(ChampSaisieSimple, Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirMotDePasseDansCelluleListe(*liste, TTypeDonnee::tdChaine, 0, 1, 30, false, nullptr, t, texte));
    EXPECT_EQ(texte, "secret2");
}

TEST_F(Cellule, LeTexteLongFaitDefilerSansPasserLeTitre) {
    std::string texte;
    TypeToucheDeValidation t = tvAucune;
    // 200 characters over a 99-pixel column need many lines: the list scrolls up to the title row.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(ChampSaisieTexte);
        // Before scrolling, row 5 is at 105 in a list 130 high, which leaves 25 pixels. Scrolling
        // stops when the row touches the title, at 21, so the edited row is never pushed under it.
        EXPECT_EQ(ChampSaisieTexte->y(), 21);
        EXPECT_EQ(liste->premiere, 5);
        QTest::keyClicks(ChampSaisieTexte, "ok");
        QTest::keyClick(ChampSaisieTexte, Qt::Key_Return);
    });
    EXPECT_TRUE(SaisirTexteDansCelluleListe(*liste, 0, 5, 200, false, true, false, nullptr, t, texte));
    EXPECT_EQ(texte, "ok");
}

} // namespace
} // namespace tvl
