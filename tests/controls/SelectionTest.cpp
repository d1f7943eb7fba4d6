// The two-list selection panel: moves between the sides with the owner's refusals, reordering of the
// chosen elements, the enabling of the buttons and the selections of both lists.
#include <gtest/gtest.h>

#include <QTest>

#include "Ecran.h"
#include "controls/Traduction.h"
#include "controls/VclSelec.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

using namespace vcl;

// Fills a selection panel with five elements, moves them between its two lists by method call,
// button rule or mouse, and compares both sides afterwards. Valeurs and Lignes turn the panel's
// sets and row selections into vectors that can be compared. Row numbers count from 1 and match
// the positions in the set of the same side, so a test chooses rows but checks element values. The
// panel's events write into journal, versDestination and versOrigine, which show what the owner
// was told and in which order.
std::vector<uint32_t> Valeurs(const LongSet& e) {
    std::vector<uint32_t> v;
    // The set is indexed from 1 up to and including Nombre; an empty set gives an empty vector.
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    return v;
}
// Returns the selected row numbers, not the elements: row 2 of an origin holding 3, 7, 9 stands
// for 7.
std::vector<int> Lignes(TVyxStringList* l) {
    std::vector<int> v;
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) v.push_back(l->LigneSelectionnee(i));
    return v;
}
using V = std::vector<uint32_t>;
using L = std::vector<int>;

struct Selection : ::testing::Test {
    std::unique_ptr<TVyxSelection> p = std::make_unique<TVyxSelection>();
    std::vector<std::string> journal;
    // These keep the last group of elements announced for each direction, and stay empty if the
    // event was never raised.
    V versDestination, versOrigine;

    static std::string Libelle(uint32_t e) { return test::A("Matière ") + std::to_string(e); }
    // Gives each list one column, with a callback for its heading and one for its rows.
    void Colonnes() {
        for (bool origine : {true, false}) {
            TVyxStringList* l = origine ? p->ListeOrigine : p->ListeDestination;
            // A pointer to the panel's own set, not a copy, so the rows drawn after a move show
            // the current elements.
            const LongSet* e = origine ? &p->ElementsOrigine : &p->ElementsDestination;
            l->AjouterColonne("Libelle", 140, [origine](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                liste->Canvas().TextRect(r, r.Left + 2, r.Top + 1, origine ? "Disponibles" : "Choisies");
            }, nullptr, [e](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
                liste->Canvas().TextRect(r, r.Left + 2, r.Top + 1, Libelle((*e)[uint32_t(row)]));
            }, nullptr, "");
        }
    }
    void SetUp() override {
        // Added out of order on purpose: the origin must sort them to 3, 7, 9, 12, 20. The events
        // are connected afterwards, so the filling cannot reach the journal.
        for (uint32_t e : {12u, 3u, 20u, 7u, 9u}) p->AjouterElement(e, false);
        p->OnListeChange = [this](TObject*) { journal.push_back("change"); };
        p->SurPassageVersDestination = [this](TObject*, const LongSet& e) { versDestination = Valeurs(e); };
        p->SurPassageVersOrigine = [this](TObject*, const LongSet& e) { versOrigine = Valeurs(e); };
        p->SurSelectionOrigine = [this](TObject*) { journal.push_back("selection origine"); };
        p->SurSelectionDestination = [this](TObject*) { journal.push_back("selection destination"); };
        Colonnes();
    }
    // Replaces the selection of one list and leaves the other alone. The buttons are refreshed
    // explicitly so that they can be checked straight after.
    void Choisir(TVyxStringList* l, L lignes) {
        l->ViderSelection();
        for (int r : lignes) l->SelectionnerLigne(r);
        p->ActualiserBoutons();
    }
};

TEST_F(Selection, AllerEtRetour) {
    EXPECT_EQ(Valeurs(p->ElementsOrigine), (V{3, 7, 9, 12, 20}));
    // Five elements plus the heading row.
    EXPECT_EQ(p->ListeOrigine->RowCount(), 6);
    // 7, 3 and 9 arrive in the order of their rows in the origin.
    Choisir(p->ListeOrigine, {2, 1, 3});
    p->PasserVersDestination();
    EXPECT_EQ(Valeurs(p->ElementsDestination), (V{3, 7, 9}));
    EXPECT_EQ(Valeurs(p->ElementsOrigine), (V{12, 20}));
    EXPECT_EQ(versDestination, (V{3, 7, 9}));
    // What has just been moved is selected on arrival, and nothing stays selected in the origin.
    EXPECT_EQ(Lignes(p->ListeDestination), (L{1, 2, 3}));
    EXPECT_TRUE(Lignes(p->ListeOrigine).empty());
    // A single entry: selecting rows from code raises no selection event, and the three elements
    // count as one change.
    EXPECT_EQ(journal, (std::vector<std::string>{"change"}));
    EXPECT_EQ(p->ListeDestination->RowCount(), 4);
    // 7 goes back to its sorted place.
    Choisir(p->ListeDestination, {2});
    p->PasserVersOrigine();
    EXPECT_EQ(Valeurs(p->ElementsOrigine), (V{7, 12, 20}));
    EXPECT_EQ(Valeurs(p->ElementsDestination), (V{3, 9}));
    EXPECT_EQ(versOrigine, (V{7}));
    EXPECT_EQ(Lignes(p->ListeOrigine), (L{1}));
}

TEST_F(Selection, ElementRefuse) {
    // Refuses one element, which must not stop the others chosen with it.
    p->SurRequetePassage = [](TObject*, uint32_t e) { return e != 7; };
    std::pair<uint32_t, uint32_t> transfert;
    // Called with the number of elements asked for and the number granted, here 3 and 2 as 7 is
    // refused. Returning true lets the granted ones pass.
    p->SurRequeteTransfert = [&](TObject*, uint32_t demandes, uint32_t accordes) {
        transfert = {demandes, accordes};
        return true;
    };
    Choisir(p->ListeOrigine, {1, 2, 3});
    p->PasserVersDestination();
    EXPECT_EQ(transfert, std::make_pair(3u, 2u));
    EXPECT_EQ(Valeurs(p->ElementsDestination), (V{3, 9}));
    EXPECT_EQ(Valeurs(p->ElementsOrigine), (V{7, 12, 20}));
    // The refused element stays selected on its side, the others are selected on theirs.
    EXPECT_EQ(Lignes(p->ListeOrigine), (L{1}));
    EXPECT_EQ(Lignes(p->ListeDestination), (L{1, 2}));
    // 7 alone selected: ">>" has nothing it may move.
    EXPECT_FALSE(p->BtnAjouter->Enabled());
    // Elements 12 and 20 may still pass, though they are not selected.
    EXPECT_TRUE(p->BtnTous->Enabled());
}

TEST_F(Selection, TransfertRefuse) {
    // This refuses the transfer as a whole, even though no single element was refused. Both sides
    // and the selection stay as they were, and no passage is announced.
    p->SurRequeteTransfert = [](TObject*, uint32_t, uint32_t) { return false; };
    Choisir(p->ListeOrigine, {1, 4});
    p->PasserVersDestination();
    EXPECT_EQ(Valeurs(p->ElementsOrigine), (V{3, 7, 9, 12, 20}));
    EXPECT_TRUE(Valeurs(p->ElementsDestination).empty());
    EXPECT_TRUE(versDestination.empty());
    EXPECT_EQ(Lignes(p->ListeOrigine), (L{1, 4}));
    // The change event is raised even though nothing moved.
    EXPECT_EQ(journal, (std::vector<std::string>{"change"}));
}

TEST_F(Selection, TousEtAucun) {
    // Row 5 is 20, the last of the sorted origin.
    Choisir(p->ListeOrigine, {5});
    p->PasserVersDestination();  // 20 first
    p->SurRequetePassage = [](TObject*, uint32_t e) { return e != 9; };
    p->PasserTousVersDestination();
    // The destination is not sorted: new elements go after 20, in the order they had in the
    // origin.
    EXPECT_EQ(Valeurs(p->ElementsDestination), (V{20, 3, 7, 12}));
    EXPECT_EQ(Valeurs(p->ElementsOrigine), (V{9}));
    // The earlier selection of the destination is kept.
    EXPECT_EQ(Lignes(p->ListeDestination), (L{1, 2, 3, 4}));
    EXPECT_EQ(Lignes(p->ListeOrigine), (L{1}));
    // Back: 9 stays selected although the elements land around it.
    p->SurRequetePassage = nullptr;
    p->PasserTousVersOrigine();
    EXPECT_EQ(Valeurs(p->ElementsOrigine), (V{3, 7, 9, 12, 20}));
    // The owner receives the elements in the order of the destination, although the origin puts
    // them back in sorted places.
    EXPECT_EQ(versOrigine, (V{20, 3, 7, 12}));
    // The returned elements arrive selected, and 9 keeps its selection while going from row 1 to
    // row 3, so all five rows are selected.
    EXPECT_EQ(Lignes(p->ListeOrigine), (L{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Lignes(p->ListeDestination).empty());
    // Every element already gone: "Tous" does nothing, not even the change event.
    p->PasserTousVersDestination();
    // Forgets what the first call recorded, so the second one is observed alone.
    journal.clear();
    versDestination.clear();
    p->PasserTousVersDestination();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(versDestination.empty());
    EXPECT_FALSE(p->BtnTous->Enabled());
}

TEST_F(Selection, RetourInterdit) {
    Choisir(p->ListeOrigine, {1, 2});
    p->PasserVersDestination();
    // The two moved elements are still selected in the destination, so the buttons go off because
    // of this setting and not for want of a selection.
    p->SetBtnEnleverAutorise(false);
    EXPECT_FALSE(p->BtnEnlever->Enabled());
    EXPECT_FALSE(p->BtnAucun->Enabled());
    // The method itself obeys the ban, not just the buttons.
    p->PasserVersOrigine();
    EXPECT_EQ(Valeurs(p->ElementsDestination), (V{3, 7}));
    EXPECT_TRUE(versOrigine.empty());
    p->SetBtnEnleverAutorise(true);
    // Allowing the return refreshes the buttons without a further call, as the selection is still
    // there.
    EXPECT_TRUE(p->BtnEnlever->Enabled());
    EXPECT_TRUE(p->BtnAucun->Enabled());
}

TEST_F(Selection, BoutonsSelonLesDemandes) {
    struct Cas {
        const char* nom;
        L origine, destination;
        std::function<bool(TObject*, uint32_t)> requete;
        bool ajouter, enlever, tous, aucun;
    };
    // Lets even elements pass. It serves both directions, since the same request covers moves to
    // either side.
    const auto pair = [](TObject*, uint32_t e) { return e % 2 == 0; };
    // The first two buttons need a selected element that may pass; the other two need one on their
    // side, selected or not. With the even rule, row 1 holds 3 and 9, so nothing selected can
    // move, but 20 and 12 keep the last two buttons enabled.
    const Cas cas[] = {
        {"rien de choisi", {}, {}, nullptr, false, false, true, true},
        {"origine choisie", {1}, {}, nullptr, true, false, true, true},
        {"destination choisie", {}, {2}, nullptr, false, true, true, true},
        {"seuls les pairs passent, impair choisi", {1}, {1}, pair, false, false, true, true},
        {"seuls les pairs passent, pair choisi", {3}, {2}, pair, true, true, true, true},
        {"tout refusé", {1}, {1}, [](TObject*, uint32_t) { return false; }, false, false, false, false},
    };
    Choisir(p->ListeOrigine, {3, 4});  // 9 and 12 chosen: origin 3 7 20, destination 9 12
    p->PasserVersDestination();
    ASSERT_EQ(Valeurs(p->ElementsOrigine), (V{3, 7, 20}));
    for (const Cas& c : cas) {
        p->SurRequetePassage = c.requete;
        // The move above left its elements selected in the destination, so both lists are emptied
        // before the row's own selection is set.
        p->ListeDestination->ViderSelection();
        for (int r : c.destination) p->ListeDestination->SelectionnerLigne(r);
        p->ListeOrigine->ViderSelection();
        for (int r : c.origine) p->ListeOrigine->SelectionnerLigne(r);
        p->ActualiserBoutons();
        EXPECT_EQ(p->BtnAjouter->Enabled(), c.ajouter) << c.nom;
        EXPECT_EQ(p->BtnEnlever->Enabled(), c.enlever) << c.nom;
        EXPECT_EQ(p->BtnTous->Enabled(), c.tous) << c.nom;
        EXPECT_EQ(p->BtnAucun->Enabled(), c.aucun) << c.nom;
    }
}

TEST_F(Selection, MonterEtDescendre) {
    p->PasserTousVersDestination();
    ASSERT_EQ(Valeurs(p->ElementsDestination), (V{3, 7, 9, 12, 20}));
    std::vector<std::pair<uint32_t, uint32_t>> haut, bas;
    // The events are given two elements, the pair that changed places.
    p->OnClicUp = [&](TObject*, uint32_t a, uint32_t b) { haut.emplace_back(a, b); };
    p->OnClicDown = [&](TObject*, uint32_t a, uint32_t b) { bas.emplace_back(a, b); };
    // Two rows, or the first row: no way up.
    Choisir(p->ListeDestination, {2, 3});
    EXPECT_FALSE(p->BtnHaut->Enabled());
    EXPECT_FALSE(p->BtnBas->Enabled());
    // Called directly, the method keeps the same rule as its button and does nothing with two rows
    // selected.
    p->MonterElement();
    EXPECT_TRUE(haut.empty());
    Choisir(p->ListeDestination, {1});
    EXPECT_FALSE(p->BtnHaut->Enabled());
    EXPECT_TRUE(p->BtnBas->Enabled());
    Choisir(p->ListeDestination, {3});
    p->MonterElement();
    EXPECT_EQ(Valeurs(p->ElementsDestination), (V{3, 9, 7, 12, 20}));
    // The selection follows the element from row 3 to row 2, so it can be moved again.
    EXPECT_EQ(Lignes(p->ListeDestination), (L{2}));
    EXPECT_EQ(haut, (std::vector<std::pair<uint32_t, uint32_t>>{{9, 7}}));
    Choisir(p->ListeDestination, {4});
    p->DescendreElement();
    EXPECT_EQ(Valeurs(p->ElementsDestination), (V{3, 9, 7, 20, 12}));
    // Row 4 held 12, yet 20 comes first: both events give the pair in its new order, the upper
    // element before the lower. For the move up above, that was 9 and then 7.
    EXPECT_EQ(bas, (std::vector<std::pair<uint32_t, uint32_t>>{{20, 12}}));
    EXPECT_FALSE(p->BtnBas->Enabled());  // now the last row
    // The owner may forbid a move the rules allow.
    p->SurAutoriserBoutonHaut = [](TObject*) { return false; };
    // The new answer takes effect when the buttons are refreshed. The selected row is the last
    // one, which could otherwise go up.
    p->ActualiserBoutons();
    EXPECT_FALSE(p->BtnHaut->Enabled());
}

TEST_F(Selection, AjouterElementEtReinitialiser) {
    // 7 is already in the origin, where a second copy is ignored. The destination does accept
    // duplicates, as the two additions of 40 show.
    p->AjouterElement(7, false);
    EXPECT_EQ(Valeurs(p->ElementsOrigine), (V{3, 7, 9, 12, 20}));
    p->AjouterElement(40, true);
    p->AjouterElement(40, true);
    EXPECT_EQ(Valeurs(p->ElementsDestination), (V{40, 40}));
    EXPECT_EQ(p->ListeDestination->RowCount(), 3);
    p->Reinitialiser();
    EXPECT_EQ(p->ElementsOrigine.Nombre, 0u);
    EXPECT_EQ(p->ElementsDestination.Nombre, 0u);
    // The reset removes the columns as well as the elements, so they must be added again before
    // the lists can show anything. Only the heading row remains.
    EXPECT_EQ(p->ListeOrigine->LireNombreColonnes(), 0);
    EXPECT_EQ(p->ListeOrigine->RowCount(), 1);
}

TEST_F(Selection, Disposition) {
    // The panel is 314 wide by default; taking off 86 and halving the rest gives 114.
    EXPECT_EQ(p->FenetreOrigineWidth(), (314 - 86) / 2);
    EXPECT_EQ(p->PanelOrigine->Width(), 114);
    // Inside the panel's one-pixel bevel.
    EXPECT_EQ(p->PanelBoutons->Left(), 1 + 114);
    EXPECT_EQ(p->PanelHautBas->Left(), 314 - 1 - 26);
    // The height of 174 loses 2 for the bevel, and the list leaves 10 free above and below, so it
    // runs from 10 to 162.
    EXPECT_EQ(p->ListeOrigine->BoundsRect(), Rect(0, 10, 114, 174 - 2 - 10));
    // The column of buttons is centred on 87, half the height: it starts at 34, and the last
    // button starts at 115 and ends at 140. The two arrows, from 64 to 110, are centred on the
    // same line.
    EXPECT_EQ(p->BtnAjouter->BoundsRect(), Bounds(2, 87 - 53, 58, 25));
    EXPECT_EQ(p->BtnAucun->Top(), 87 - 53 + 81);
    EXPECT_EQ(p->BtnHaut->BoundsRect(), Bounds(2, 87 - 23, 22, 22));
    EXPECT_EQ(p->BtnBas->Top(), 87 - 23 + 24);
    // A width of 239 with the 86 taken by the rest would exceed 314, so the former width is kept.
    p->SetFenetreOrigineWidth(314 - 60 - 15);  // leaves no room: refused
    EXPECT_EQ(p->FenetreOrigineWidth(), 114);
    p->SetFenetreOrigineWidth(90);
    EXPECT_EQ(p->PanelOrigine->Width(), 90);
    // The buttons follow the new width at once.
    EXPECT_EQ(p->PanelBoutons->Left(), 1 + 90);
    EXPECT_EQ(TraduireCle("VCLSelecT"), "Tous");
    EXPECT_EQ(p->BtnAucun->Caption(), "Aucun");
}

TEST_F(Selection, SourisDansLesListes) {
    p->show();
    Choisir(p->ListeOrigine, {1});
    p->PasserVersDestination();
    ASSERT_EQ(Lignes(p->ListeDestination), (L{1}));
    ASSERT_EQ(Valeurs(p->ElementsOrigine), (V{7, 9, 12, 20}));
    journal.clear();
    // A click in the origin empties the destination's selection.
    QTest::mouseClick(p->ListeOrigine->Client(), Qt::LeftButton, {}, QPoint(20, 16 + 16 + 8));
    EXPECT_EQ(Lignes(p->ListeOrigine), (L{2}));
    EXPECT_TRUE(Lignes(p->ListeDestination).empty());
    // Emptying the destination's selection as a side effect raises no event of its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"selection origine"}));
    // A double click moves the row under the pointer, or only selects it.
    p->ValiderPassageSurDblClick = false;
    // 8 pixels below the heading is row 1, which holds 7. With the option off the double click
    // selects it and moves nothing.
    QTest::mouseDClick(p->ListeOrigine->Client(), Qt::LeftButton, {}, QPoint(20, 16 + 8));
    EXPECT_EQ(Valeurs(p->ElementsOrigine), (V{7, 9, 12, 20}));
    EXPECT_EQ(Lignes(p->ListeOrigine), (L{1}));
    p->ValiderPassageSurDblClick = true;
    QTest::mouseDClick(p->ListeOrigine->Client(), Qt::LeftButton, {}, QPoint(20, 16 + 8));
    EXPECT_EQ(Valeurs(p->ElementsDestination), (V{3, 7}));
}

TEST_F(Selection, Apparence) {
    // Larger than the default size, to check the layout after a resize.
    p->SetBounds(0, 0, 420, 200);
    Choisir(p->ListeOrigine, {2, 4});
    p->PasserVersDestination();
    Choisir(p->ListeOrigine, {1});
    p->show();
    test::SauverImage(p.get(), "selection-deux-listes");
    // The two lists side by side, the destination on the right, neither covering the other.
    const QRect origine(p->ListeOrigine->mapTo(p.get(), QPoint(0, 0)), p->ListeOrigine->size());
    const QRect destination(p->ListeDestination->mapTo(p.get(), QPoint(0, 0)), p->ListeDestination->size());
    EXPECT_FALSE(origine.intersects(destination));
    // QRect::right is the last column inside the rectangle, so a strict comparison accepts lists
    // that touch and rejects a shared column.
    EXPECT_LT(origine.right(), destination.left());
    EXPECT_TRUE(p->rect().contains(origine));
    EXPECT_TRUE(p->rect().contains(destination));
}

} // namespace
} // namespace tvl
