// A modification entry through real in-place fields over the cells of a list with named columns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "controls/SaisieCelluleListe.h"
#include "controls/VclListe.h"

namespace tvl {
namespace {

using namespace vcl;

TEST(ListeSaisieCellule, EntreeDescendDeLigneEnLigne) {
    TForm fiche;
    fiche.SetBounds(0, 0, 400, 250);
    TVyxStringList* l = new TVyxStringList(&fiche);
    std::vector<std::string> noms = {"Martin", "Bernard", "Durand", "Petit"};
    auto edition = [&](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
        std::string texte = noms[row - 1];
        c = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 20, true, false, TesterToucheNavigation, t, texte);
        if (c) noms[row - 1] = texte;
    };
    l->AjouterColonne("Nom", 120, nullptr, nullptr, nullptr, edition, "");
    l->SetFixedCols(0);
    l->SetVyxOptions(AvecMultiSelec | AvecModification);
    l->DefinirNombreLignes(4, 0, 0);
    l->SetBounds(0, 0, 300, 200);
    fiche.Show();
    QApplication::setActiveWindow(&fiche);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    // Row 2: the field lies over the cell; Enter goes down, Escape ends.
    // Each turn waits, from the event loop, for the field to stand over its row: the next entry opens
    // only once the loop has handled what the previous one's Enter queued.
    int tour = 0, essais = 0;
    std::function<void()> taper = [&] {
        TRect r;
        l->RectangleCellule(0, tour == 0 ? 2 : 3, r);
        if ((!ChampSaisieSimple || !ChampSaisieSimple->isVisible() || ChampSaisieSimple->y() != r.Top) && ++essais < 1000) {
            QTimer::singleShot(0, taper);
            return;
        }
        ASSERT_TRUE(ChampSaisieSimple);
        EXPECT_EQ(ChampSaisieSimple->parentWidget(), l->Client());
        EXPECT_EQ(ChampSaisieSimple->x(), r.Left);
        EXPECT_EQ(ChampSaisieSimple->y(), r.Top);
        if (tour++ == 0) {
            QTest::keyClicks(ChampSaisieSimple, "Bertrand");
            QTest::keyClick(ChampSaisieSimple, Qt::Key_Return);
            QTimer::singleShot(0, taper);
        } else {
            QTest::keyClick(ChampSaisieSimple, Qt::Key_Escape);
        }
    };
    QTimer::singleShot(0, taper);
    QTest::mouseDClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 25 * 2 + 10));
    EXPECT_EQ(tour, 2);
    EXPECT_EQ(noms, (std::vector<std::string>{"Martin", "Bertrand", "Durand", "Petit"}));
    EXPECT_EQ(l->LigneSelectionnee(1), 3);
    EXPECT_EQ(l->EtatSaisie, 0);
}

} // namespace
} // namespace tvl
