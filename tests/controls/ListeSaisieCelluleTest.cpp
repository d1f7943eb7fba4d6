// A modification entry through real in-place fields over the cells of a list with named columns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "controls/IdentiteLignes.h"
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


// A list kept sorted by name, rebuilt by each entry: Enter goes down while the edited row still
// shows the same person, and ends the chain once the sort has moved that person elsewhere. Without
// identities the chain goes on as before.
TEST(ListeSaisieCellule, LigneDeplaceeParLeTriFinitLaSaisie) {
    struct Personne {
        uint64_t id;
        std::string nom;
    };
    for (const bool identites : {true, false}) {
        SCOPED_TRACE(identites ? "with identities" : "without");
        TForm fiche;
        fiche.SetBounds(0, 0, 400, 250);
        TVyxStringList* l = new TVyxStringList(&fiche);
        std::vector<Personne> lignes = {{1, "Bernard"}, {2, "Durand"}, {3, "Martin"}, {4, "Petit"}};
        const auto nom = [&](uint64_t id) {
            return std::find_if(lignes.begin(), lignes.end(), [&](const Personne& p) { return p.id == id; })->nom;
        };
        auto edition = [&](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& t, bool& c) {
            std::string texte = lignes[size_t(row) - 1].nom;
            c = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 20, true, false, TesterToucheNavigation, t, texte);
            if (!c) return;
            lignes[size_t(row) - 1].nom = texte;
            std::stable_sort(lignes.begin(), lignes.end(), [](const Personne& a, const Personne& b) { return a.nom < b.nom; });
        };
        l->AjouterColonne("Nom", 120, nullptr, nullptr, nullptr, edition, "");
        l->SetFixedCols(0);
        l->SetVyxOptions(AvecMultiSelec | AvecModification);
        l->DefinirNombreLignes(4, 0, 0);
        l->SetBounds(0, 0, 300, 200);
        if (identites) {
            DefinirIdentiteLignes(*l, [&](int r) -> uint64_t {
                return r >= 1 && size_t(r) <= lignes.size() ? lignes[size_t(r) - 1].id : 0;
            });
        }
        fiche.Show();
        QApplication::setActiveWindow(&fiche);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
        // each new field gets the next text and Enter; the texts used up, Escape
        const auto taper = [&](int row, std::deque<std::string> textes) {
            QTimer minuteur;
            QObject::connect(&minuteur, &QTimer::timeout, [&] {
                TChampsSaisieSimple* champ = ChampSaisieSimple.data();
                if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
                champ->setProperty("tvlRepondu", true);
                if (textes.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
                champ->selectAll();
                QTest::keyClicks(champ, QString::fromLatin1(textes.front().c_str()));
                textes.pop_front();
                QTest::keyClick(champ, Qt::Key_Return);
            });
            minuteur.start(5);
            QTest::mouseDClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 25 * row + 10));
            QApplication::processEvents();
            EXPECT_EQ(l->EtatSaisie, 0);
        };
        taper(1, {"Berthe", "Dupont"});
        EXPECT_EQ(nom(1), "Berthe");
        EXPECT_EQ(nom(2), "Dupont") << "not moved: Enter goes on to the next row";
        // Zola goes to the end: the row below Berthe's old one now shows Martin
        taper(1, {"Zola", "Intrus"});
        EXPECT_EQ(nom(1), "Zola");
        EXPECT_EQ(nom(3), identites ? "Martin" : "Intrus");
        delete l;
    }
}

} // namespace
} // namespace tvl
