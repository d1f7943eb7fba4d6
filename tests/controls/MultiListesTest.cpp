// The stacked lists panel: how its height is shared out among the lists by their row counts, the list
// count and its columns, one selection across the lists clicked with the mouse, the events' list
// numbers, and a screenshot of four lists.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "controls/Ecran.h"
#include "controls/MultiListes.h"

using namespace tvl;

namespace {

// Rows of 16 pixels and a line: 17 pixels a row.
std::unique_ptr<TMultiListes> Panneau(int hauteur, const std::vector<int>& lignes) {
    auto p = std::make_unique<TMultiListes>();
    p->SetListCount(static_cast<int>(lignes.size()));
    p->SetColCount(1);
    p->SetDefaultColWidth(162);
    p->SetDefaultRowHeight(16);
    p->SetBounds(0, 0, 170, hauteur);
    for (size_t i = 0; i < lignes.size(); ++i) p->DefinirNombreLignes(static_cast<int>(i) + 1, lignes[i]);
    p->Disposer();
    return p;
}

std::vector<int> Allouees(const TMultiListes& p) {
    std::vector<int> r;
    for (int n = 1; n <= p.ListCount(); ++n) r.push_back(p.Liste(n)->LignesAllouees);
    return r;
}

TEST(MultiListes, PartageDeLaHauteur) {
    struct Cas {
        const char* nom;
        int hauteur;
        std::vector<int> donnees; // data rows per list (each list also has its title row)
        std::vector<int> allouees;
    };
    const std::vector<Cas> cas = {
        {"assez de place", 17 * 20, {2, 3, 1, 0}, {3, 4, 2, 1}},
        {"parts egales", 17 * 10, {9, 9, 9, 9}, {3, 3, 2, 2}},
        {"une petite liste rend son reste", 17 * 10, {9, 1, 9, 9}, {3, 2, 3, 2}},
        {"les listes longues d'abord", 17 * 7, {0, 9, 9, 5}, {1, 2, 2, 2}},
    };
    for (const auto& c : cas) {
        auto p = Panneau(c.hauteur, c.donnees);
        EXPECT_EQ(Allouees(*p), c.allouees) << c.nom;
        int somme = 0;
        for (int a : c.allouees) somme += a;
        EXPECT_LE(somme, c.hauteur / 17) << c.nom;
        // Stacked in creation order, each list as tall as its rows.
        int haut = 0;
        for (int n = 1; n <= p->ListCount(); ++n) {
            EXPECT_EQ(p->Liste(n)->Top(), haut) << c.nom << " list " << n;
            haut += std::min(p->Liste(n)->LignesAllouees, p->Liste(n)->RowCount()) * 17;
        }
    }
}

TEST(MultiListes, NombreDeListesEtColonnes) {
    auto p = Panneau(200, {1, 1});
    p->AjouterColonne(std::string(40, 'x'), 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(p->ColCount(), 2);
    EXPECT_EQ(p->Liste(1)->LireNomColonne(2), std::string(30, 'x')) << "names cut to 30 characters";
    TMListe* premiere = p->Liste(1);
    p->SetListCount(2);
    EXPECT_EQ(p->Liste(1), premiere) << "the same count changes nothing";
    p->SetListCount(3);
    ASSERT_EQ(p->ListCount(), 3);
    EXPECT_EQ(p->Liste(1)->LireNombreColonnes(), 0) << "new lists do not carry the columns declared before";
    EXPECT_EQ(p->NumeroListe(p->Liste(3)), 3);
    TMListe etrangere(nullptr);
    EXPECT_EQ(p->NumeroListe(&etrangere), 0);
}

TEST(MultiListes, UneSeuleSelectionEtNumerosDesEvenements) {
    auto p = Panneau(17 * 16, {3, 3, 3, 3});
    p->SetVyxOptions(AvecMultiSelec);
    std::vector<int> selections, changements, mouvements;
    p->SurSelection = [&](vcl::TObject* s) { selections.push_back(p->NumeroListe(static_cast<TVyxCustomList*>(s))); };
    p->SurNombreLignesChange = [&](vcl::TObject*, int n, int) { changements.push_back(n); };
    p->SurListeMouseMove = [&](vcl::TObject*, vcl::TShiftState, int n, int, int) { mouvements.push_back(n); };
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    const auto cliquer = [&](int n, int row) {
        vcl::TRect r;
        p->Liste(n)->RectangleCellule(0, row, r);
        QTest::mouseClick(p->Liste(n)->Client(), Qt::LeftButton, {}, QPoint(r.Left + 20, (r.Top + r.Bottom) / 2));
    };
    cliquer(1, 1);
    cliquer(3, 2);
    cliquer(4, 1);
    cliquer(2, 2);
    EXPECT_EQ(p->Liste(2)->NombreLignesSelectionnees(), 1);
    for (int n : {1, 3, 4}) EXPECT_EQ(p->Liste(n)->NombreLignesSelectionnees(), 0) << n;
    EXPECT_EQ(selections, (std::vector<int>{1, 3, 4, 2}));
    QTest::mouseMove(p->Liste(3)->Client(), QPoint(30, 5));
    ASSERT_FALSE(mouvements.empty());
    EXPECT_EQ(mouvements.back(), 2) << "mouse moves number the lists from 0";
    p->DefinirNombreLignes(4, 1);
    EXPECT_EQ(changements, std::vector<int>{4}) << "row-count changes number them from 1";
    EXPECT_EQ(p->Liste(4)->Height(), 2 * 17);
    // Without handlers: deletions accepted, the ghost reads "Sélection".
    EXPECT_TRUE(p->Liste(1)->SurRequeteSuppression(p->Liste(1), {0, 1}));
    EXPECT_EQ(p->Liste(1)->SurAccederInfoFantome(p->Liste(1), 0, 1), "S\xE9lection");
}

TEST(MultiListes, Image) {
    auto p = Panneau(17 * 12, {2, 5, 1, 3});
    for (int n = 1; n <= 4; ++n) {
        p->Liste(n)->SupprimerColonnes();
        p->Liste(n)->AjouterColonne("1", 162, nullptr, nullptr, [n](TVyxCustomList* l, int, int row, vcl::TRect& r, TListVyxDrawState) {
            l->Canvas().Brush.Color = vcl::clWhite;
            l->Canvas().FillRect(r);
            l->Canvas().TextOut(r.Left + 2, r.Top + 1, "Liste " + std::to_string(n) + " ligne " + std::to_string(row));
        }, nullptr, "");
    }
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    test::SauverImage(p.get(), "multi-listes");
    const QImage img = p->grab().toImage();
    // List 2 starts right below list 1 (its title row and two data rows).
    EXPECT_EQ(p->Liste(2)->Top(), 3 * 17);
    const QRect texte = test::BoiteEncre(img, QRect(0, p->Liste(2)->Top() + 18, 160, 15), Qt::white);
    EXPECT_FALSE(texte.isEmpty()) << "the first data row of list 2 shows its text";
    EXPECT_LT(texte.left(), 10);
}

} // namespace
