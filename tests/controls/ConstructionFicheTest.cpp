// The form builder: each child made in its parent, named, placed and captioned as the setters by hand
// would, for the layer's controls and for plain Qt widgets; runs at a pitch.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "controls/VclPanel.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {
namespace {

using namespace vcl;

// One row of the table: faire builds the child in the parent it is given and hands it back as a
// plain QWidget, so that a single loop can check Qt widgets and the layer's controls alike.
struct CasEnfant {
    const char* quoi;
    std::function<QWidget*(QWidget* parent)> faire;
    const char* nom;
    QRect geometrie;
    QString texte;  // what the widget shows, read back through Qt
};

// The layer's controls are tried first and their caption converted from Ansi; the Qt kinds follow.
// Another kind of widget, or a null one, gives an empty string.
QString TexteMontre(QWidget* w) {
    if (auto* c = dynamic_cast<TControlState*>(w)) return AnsiToQString(c->Caption());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return {};
}

TEST(ConstructionFiche, UnAppelFaitNommePlaceEtTitreLEnfant) {
    const CasEnfant cas[] = {
        {"case à cocher Qt", [](QWidget* p) { return Child<QCheckBox>(p, "CBJour").Bounds(8, 18, 128, 20).Caption("Lundi \xE9t\xE9").Get(); },
         "CBJour", QRect(8, 18, 128, 20), QString::fromUtf8("Lundi été")},
        {"cadre Qt : le titre", [](QWidget* p) { return Child<QGroupBox>(p, "GroupBox1").Bounds(Bounds(4, 36, 300, 150)).Text("Jours").Get(); },
         "GroupBox1", QRect(4, 36, 300, 150), "Jours"},
        {"libellé sans nom", [](QWidget* p) { return Child<QLabel>(p).Bounds(10, 8, 200, 16).Text("Identit\u00E9").Get(); }, "",
         QRect(10, 8, 200, 16), QString::fromUtf8("Identité")},
        {"bouton", [](QWidget* p) { return Child<QPushButton>(p, "BtnOk").Caption("OK").Bounds(230, 460, 90, 28).Get(); }, "BtnOk",
         QRect(230, 460, 90, 28), "OK"},
        {"panneau de la couche", [](QWidget* p) { return Child<TVyxPanel>(p, "PanelTitre").Caption("Titre").Bounds(0, 0, 300, 24).Get(); },
         "PanelTitre", QRect(0, 0, 300, 24), "Titre"},
        {"libellé de la couche, taille fixe", [](QWidget* p) {
             // With hands the label itself to the lambda in mid-chain, so auto-sizing is already
             // off when the caption and the bounds arrive.
             return Child<TLabel>(p, "Label1").With([](TLabel* l) { l->SetAutoSize(false); }).Caption("Texte").Bounds(6, 8, 112, 18).Get();
         }, "Label1", QRect(6, 8, 112, 18), "Texte"},
    };
    for (const CasEnfant& c : cas) {
        // A new form for each row: it owns the child and deletes it at the end of the turn, so w
        // must not be kept beyond it.
        TForm fiche;
        QWidget* w = c.faire(&fiche);
        EXPECT_EQ(w->parentWidget(), &fiche) << c.quoi;
        EXPECT_EQ(w->objectName().toStdString(), c.nom) << c.quoi;
        EXPECT_EQ(w->geometry(), c.geometrie) << c.quoi;
        EXPECT_EQ(TexteMontre(w), c.texte) << c.quoi;
    }
}

TEST(ConstructionFiche, LesReactionsDuControleSuiventLOrdreDesAppels) {
    TForm fiche;
    // a panel placed through its own bounds lays its aligned child out at once
    TVyxPanel* p = Child<TVyxPanel>(&fiche, "Panel").Bounds(0, 0, 200, 100);
    TVyxPanel* client = Child<TVyxPanel>(p, "Client").Bounds(0, 0, 10, 10);
    client->SetAlign(TAlign::alClient);
    // Wraps the existing panel instead of making a child: p itself grows from 200 by 100 to 240 by
    // 120, and the client must follow without any further call.
    TChild<TVyxPanel>(p).Bounds(0, 0, 240, 120);
    // Measured against AlignRect and not 240 by 120, since the area left to aligned children may
    // be smaller than the panel.
    EXPECT_EQ(client->BoundsRect().Width(), p->AlignRect().Width());
    EXPECT_EQ(client->BoundsRect().Height(), p->AlignRect().Height());
    // an auto-sized label: the caption after the bounds sizes it, the bounds after the caption hold
    TLabel* apres = Child<TLabel>(&fiche, "Apres").Bounds(0, 0, 300, 40).Caption("Ab");
    TLabel* avant = Child<TLabel>(&fiche, "Avant").Caption("Ab").Bounds(0, 0, 300, 40);
    // The exact width depends on the font, so the test only asks that the caption has shrunk the
    // label below the 300 it was given.
    EXPECT_LT(apres->Width(), 300);
    EXPECT_EQ(avant->Width(), 300);
    EXPECT_EQ(avant->Height(), 40);
}

TEST(ConstructionFiche, EtiquetteBulleEtClic) {
    TForm fiche;
    int clics = 0;
    QPushButton* b = Child<QPushButton>(&fiche, "Btn").Bounds(0, 0, 80, 24).Tag(3).Hint("Aide").OnClick([&clics] { ++clics; });
    EXPECT_EQ(b->property("Tag").toInt(), 3);
    EXPECT_EQ(b->toolTip(), "Aide");
    TVyxPanel* p = Child<TVyxPanel>(&fiche, "P").Tag(7).Hint("Bulle").OnClick([&clics](TObject*) { clics += 10; });
    EXPECT_EQ(p->Tag, 7);
    EXPECT_EQ(p->Hint(), "Bulle");
    QTest::mouseClick(b, Qt::LeftButton);
    p->Click();
    // The button adds 1 and the panel 10, so a wrong total tells which handler was missed: 10 for
    // the button, 1 for the panel.
    EXPECT_EQ(clics, 11);
}

TEST(ConstructionFiche, UnClicDansLeContexteDeLaFicheSeTaitQuandElleEstPartie) {
    // the button outlives its form, as a panel docked in a host does
    QWidget hote;
    int clics = 0;
    QPushButton* b = nullptr;
    {
        auto fiche = std::make_unique<QWidget>();
        // The form is passed as the context of the click: the handler lives as long as the form,
        // not as long as the button.
        b = Child<QPushButton>(fiche.get(), "Btn").Bounds(0, 0, 80, 24).OnClick(fiche.get(), [&clics] { ++clics; });
        // Must come before the block ends, or the form would delete the button with itself and the
        // last click would use a dangling pointer.
        b->setParent(&hote);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The first click, with the form alive, counted 1; this one finds the form gone and must add
    // nothing.
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
}

TEST(ConstructionFiche, UneSuiteALaColonneOuALaRangee) {
    struct CasSuite {
        const char* quoi;
        TRun suite;
        std::vector<QRect> attendu;
    };
    // The last argument is the step from one origin to the next, not the gap: tops 18, 40, 62 for
    // a step of 22 and a height of 20, lefts 230, 326, 422 for a step of 96 and a width of 90.
    const CasSuite cas[] = {
        {"colonne", Column(8, 18, 128, 20, 22), {QRect(8, 18, 128, 20), QRect(8, 40, 128, 20), QRect(8, 62, 128, 20)}},
        {"rangée", Row(230, 460, 90, 28, 96), {QRect(230, 460, 90, 28), QRect(326, 460, 90, 28), QRect(422, 460, 90, 28)}},
    };
    for (const CasSuite& c : cas) {
        TForm fiche;
        QGroupBox* cadre = Child<QGroupBox>(&fiche, "Cadre").Bounds(10, 10, 300, 200);
        // Starts as nulls so that an index the callback never receives is caught by the ASSERT_NE
        // below before it is dereferenced.
        QCheckBox* cases[3] = {};
        // The names run from CheckBoxASSR0 to CheckBoxASSR2, and the callback gets each child's
        // builder with its index from 0. The places are relative to the group box, not to the
        // form.
        Children<QCheckBox>(cadre, NumberedNames("CheckBoxASSR", 0, 3), c.suite, [&](TChild<QCheckBox>& e, int i) {
            e.Caption("Niveau " + std::to_string(i));
            cases[i] = e;
        });
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(cases[i], nullptr) << c.quoi;
            EXPECT_EQ(cases[i]->parentWidget(), cadre) << c.quoi;
            EXPECT_EQ(cases[i]->objectName(), QString("CheckBoxASSR%1").arg(i)) << c.quoi;
            EXPECT_EQ(cases[i]->geometry(), c.attendu[size_t(i)]) << c.quoi;
            EXPECT_EQ(cases[i]->text(), QString("Niveau %1").arg(i)) << c.quoi;
        }
    }
}

} // namespace
} // namespace tvl
