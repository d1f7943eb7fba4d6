// A control placed right of another (the gap alone without one, the reference's edge and width read
// at the call), and the click posted to a field: at its centre, handled only when the loop runs,
// giving the field the focus and the caret as the user's click does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <vector>

#include "controls/PlacementControles.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {
namespace {

using namespace vcl;

TEST(PlacementControles, PlacerADroiteDe) {
    struct Cas {
        const char* Nom;
        bool Reference;
        int Gauche, Largeur, Ecart, Attendu;
    };
    const Cas cas[] = {
        {"without a reference, the gap alone", false, 0, 0, 10, 10},
        {"4 + 124 + 10", true, 4, 124, 10, 138},
        {"a negative gap overlaps", true, 4, 124, -30, 98},
        {"a zero gap touches", true, 0, 60, 0, 60},
    };
    TForm fiche;
    fiche.SetBounds(0, 0, 400, 200);
    auto* reference = new TControl(&fiche);
    auto* libelle = new TLabel(&fiche);  // one of ours, moved through its bounds
    auto* brut = new QWidget(&fiche);    // a plain widget
    fiche.Show();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        reference->SetBounds(c.Gauche, 70, c.Largeur, 17);
        for (QWidget* w : {static_cast<QWidget*>(libelle), brut}) {
            w->setGeometry(300, 33, 57, 19);
            PlacerADroiteDe(w, c.Reference ? reference : nullptr, c.Ecart);
            EXPECT_EQ(w->geometry(), QRect(c.Attendu, 33, 57, 19)) << w->metaObject()->className();
        }
        EXPECT_EQ(reference->geometry(), QRect(c.Gauche, 70, c.Largeur, 17));
    }
}

// The reference's width is read at the call: a longer text widening it afterwards leaves the
// control where it was.
TEST(PlacementControles, LaReferenceEstLueAuMomentDeLAppel) {
    TForm fiche;
    auto* champs = new TLabel(&fiche);
    champs->SetLeft(8);
    champs->SetCaption("Champs obligatoires");
    auto* manquants = new TLabel(&fiche);
    manquants->SetCaption("(1 manquant)");
    fiche.Show();
    PlacerADroiteDe(manquants, champs, 10);
    const int place = 8 + champs->Width() + 10;
    EXPECT_EQ(manquants->Left(), place);
    const int avant = champs->Width();
    champs->SetCaption("Champs obligatoires de l'importation des élèves");
    ASSERT_GT(champs->Width(), avant);
    EXPECT_EQ(manquants->Left(), place);
}

// What a field receives of the mouse.
class ClicsRecus : public QObject {
public:
    struct Clic {
        QEvent::Type Type;
        QPoint Position;
        Qt::MouseButton Bouton;
        Qt::KeyboardModifiers Touches;
    };
    std::vector<Clic> Clics;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            Clics.push_back({e->type(), m->position().toPoint(), m->button(), m->modifiers()});
        }
        return false;
    }
};

// A 150 × 21 field: press and release at 75, 10, nothing before the loop runs, so that the caller
// empties its fields first; then the field has the focus and the caret under the click, its text
// not selected.
TEST(PlacementControles, SimulerClicControle) {
    TForm fiche;
    fiche.SetBounds(0, 0, 300, 120);
    auto* autre = new TCustomEdit(&fiche);
    autre->SetBounds(10, 70, 150, 21);
    auto* identifiant = new TCustomEdit(&fiche);
    identifiant->SetBounds(10, 20, 150, 21);
    identifiant->SetText("ancien identifiant");
    fiche.Show();
    fiche.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    autre->setFocus();
    ASSERT_TRUE(autre->hasFocus());
    ClicsRecus clics;
    identifiant->installEventFilter(&clics);

    SimulerClicControle(identifiant);
    EXPECT_TRUE(clics.Clics.empty()) << "handled before the loop ran";
    EXPECT_TRUE(autre->hasFocus());
    // the caller goes on: the field emptied and filled again before the click lands
    identifiant->SetText("");
    identifiant->SetText("abcdefghijklmnopqrstuvwxyz");
    identifiant->setCursorPosition(0);

    QCoreApplication::processEvents();
    ASSERT_EQ(clics.Clics.size(), 2u);
    EXPECT_EQ(clics.Clics[0].Type, QEvent::MouseButtonPress);
    EXPECT_EQ(clics.Clics[1].Type, QEvent::MouseButtonRelease);
    for (const ClicsRecus::Clic& c : clics.Clics) {
        EXPECT_EQ(c.Position, QPoint(75, 10));
        EXPECT_EQ(c.Bouton, Qt::LeftButton);
        EXPECT_EQ(c.Touches, Qt::NoModifier);
    }
    EXPECT_TRUE(identifiant->hasFocus());
    EXPECT_EQ(identifiant->cursorPosition(), identifiant->cursorPositionAt(QPoint(75, 10)));
    EXPECT_GT(identifiant->cursorPosition(), 0);
    // a click selects nothing, where entering the field by Tab selects its text
    QTest::qWait(20);
    EXPECT_FALSE(identifiant->hasSelectedText());
    EXPECT_TRUE(identifiant->AutoSelect);
}

// A field freed before the loop runs gets nothing and nothing fails.
TEST(PlacementControles, ClicPerduQuandLeChampEstLibere) {
    TForm fiche;
    auto* champ = new TCustomEdit(&fiche);
    champ->SetBounds(10, 20, 150, 21);
    fiche.Show();
    SimulerClicControle(champ);
    delete champ;
    QCoreApplication::processEvents();
    SUCCEED();
}

} // namespace
} // namespace tvl
