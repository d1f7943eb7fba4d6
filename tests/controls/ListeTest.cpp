// Lists with named columns: declaration, the three orders, widths, merged titles and the entries that
// walk the columns' edit routines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <deque>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"

namespace tvl {
namespace {

using namespace vcl;

// Builds borderless lists with columns 60 wide, so that the tests can use fixed pixel positions,
// and drives them through direct calls and mouse events. The column tests compare the declared
// number, the full order that keeps hidden columns, and the displayed position; Affichees and
// Completes read the last two as names. The title tests check merged rectangles and the pixels
// drawn around them. The entry tests give every column the routine of a Script, which answers from
// a queue and notes its calls, so those notes show the path the list took from cell to cell.
std::unique_ptr<TVyxStringList> ListeTestee(const std::vector<std::string>& noms, TEditionColonne edition = nullptr) {
    auto l = std::make_unique<TVyxStringList>();
    l->SetBorderStyle(TBorderStyle::bsNone);
    l->SetScrollBars(TScrollStyle::ssNone);
    for (const std::string& n : noms) l->AjouterColonne(n, 60, nullptr, nullptr, nullptr, edition, "");
    l->DefinirNombreLignes(10, 0, 0);
    l->SetBounds(0, 0, 400, 200);
    l->show();
    QApplication::processEvents();
    return l;
}

// Reads displayed positions, which start at 1 and skip hidden columns.
std::vector<std::string> Affichees(const TVyxStringList& l) {
    std::vector<std::string> v;
    for (int p = 1; p <= l.ColCount(); ++p) v.push_back(l.LireNomColonneAffichee(p));
    return v;
}

// Goes from rank to declared number to name. Hidden columns keep a rank, so they appear here even
// when Affichees leaves them out.
std::vector<std::string> Completes(const TVyxStringList& l) {
    std::vector<std::string> v;
    for (int r = 1; r <= l.LireNombreColonnes(); ++r) v.push_back(l.LireNomColonne(l.LireNumeroColonneOrdre(r)));
    return v;
}

using Noms = std::vector<std::string>;

TEST(ListeColonnes, DeclarationEtOrdres) {
    auto l = ListeTestee({"Nom", "Prenom", "Classe"});
    EXPECT_EQ(l->LireNumeroColonne("Classe"), 3);
    EXPECT_EQ(l->ColCount(), 3);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(l->LireOrdreSaisie(r), r);
    EXPECT_EQ(l->LireNumeroColonne("Absente"), -1);
    EXPECT_EQ(l->LireRangColonneNommee("Absente"), -1);

    l->AfficherColonneNommee("Prenom", false);
    EXPECT_EQ(Affichees(*l), (Noms{"Nom", "Classe"}));
    // A hidden column has position 0, whereas an unknown name gives -1 above.
    EXPECT_EQ(l->LirePositionAfficheeColonne(2), 0);
    l->AfficherColonneNommee("Prenom", true);
    EXPECT_EQ(Affichees(*l), (Noms{"Nom", "Prenom", "Classe"}));

    // A column marked as not displayable disappears at once, and a later request to show it has no
    // effect.
    l->DefinirColonneNommeeAffichable("Prenom", false);
    EXPECT_EQ(Affichees(*l), (Noms{"Nom", "Classe"}));
    l->AfficherColonneNommee("Prenom", true);
    EXPECT_EQ(Affichees(*l), (Noms{"Nom", "Classe"}));
}

TEST(ListeColonnes, DeplacerParRang) {
    auto l = ListeTestee({"Nom", "Prenom", "Classe"});
    // Ranks start at 1; the columns from the target rank onwards shift right to make room.
    l->DeplacerColonneNommee("Classe", 1);
    EXPECT_EQ(Completes(*l), (Noms{"Classe", "Nom", "Prenom"}));
    EXPECT_EQ(Affichees(*l), (Noms{"Classe", "Nom", "Prenom"}));

    auto m = ListeTestee({"Nom", "Prenom", "Classe"});
    m->AfficherColonneNommee("Nom", false);
    // The rank counts the hidden Nom as well: the full order becomes Classe, Nom, Prenom, and only
    // Classe and Prenom are displayed.
    m->DeplacerColonneNommee("Classe", 1);
    EXPECT_EQ(Completes(*m), (Noms{"Classe", "Nom", "Prenom"}));
    EXPECT_EQ(Affichees(*m), (Noms{"Classe", "Prenom"}));
    m->DeplacerColonneNommee("Prenom", 0);  // rank 0 does nothing
    EXPECT_EQ(Completes(*m), (Noms{"Classe", "Nom", "Prenom"}));
}

TEST(ListeColonnes, GlisserUnTitre) {
    auto l = ListeTestee({"Nom", "Prenom", "Classe"});
    l->SetFixedCols(0);
    l->SetOptions(l->Options() | goColMoving);
    int de = -1, a = -1;
    l->OnColumnMoved = [&](TObject*, int f, int t) { de = f; a = t; };
    // Press on the third title, drop on the first.
    l->MouseDown(TMouseButton::mbLeft, 0, 150, 10);
    // Each column takes 60 pixels and a line, so x = 150 lies in the third title and x = 10 in the
    // first.
    l->MouseMove(ssLeft, 10, 10);
    l->MouseUp(TMouseButton::mbLeft, 0, 10, 10);
    // The event counts grid columns from 0, so a move from third to first reads 2 to 0, unlike the
    // ranks, which start at 1.
    EXPECT_EQ(de, 2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(Affichees(*l), (Noms{"Classe", "Nom", "Prenom"}));
    // A drag changes the full order as well as the displayed one.
    EXPECT_EQ(Completes(*l), (Noms{"Classe", "Nom", "Prenom"}));
    // A plain click on a title, after that drag, moves nothing.
    de = a = -1;
    l->MouseDown(TMouseButton::mbLeft, 0, 150, 10);
    l->MouseUp(TMouseButton::mbLeft, 0, 150, 10);
    EXPECT_EQ(de, -1);
    EXPECT_EQ(Affichees(*l), (Noms{"Classe", "Nom", "Prenom"}));
}

TEST(ListeColonnes, LargeursEtAbscisses) {
    auto l = ListeTestee({"Nom", "Prenom", "Classe"});
    int changements = 0, tailles = 0;
    l->OnColWidthsChanged = [&](TObject*) { ++changements; };
    l->SurTailleColonneChangee = [&](TObject*, int) { ++tailles; };
    // Writing the width a column already has raises no event.
    l->EcrireLargeurColonne(2, 60);
    EXPECT_EQ(changements, 0);
    l->EcrireLargeurColonne(2, 80);
    EXPECT_EQ(changements, 3);  // one per grid column of the rebuild
    // SurTailleColonneChangee is not raised by a write through the column number; the write
    // through the grid below does raise it.
    EXPECT_EQ(tailles, 0);
    l->EcrireLargeurCol(0, 70);  // through the grid: the stored width follows
    EXPECT_EQ(l->LireLargeurColonne(1), 70);
    EXPECT_EQ(tailles, 1);
    // Without a border: 1 + width and line of each column before.
    EXPECT_EQ(l->LireAbscisseColonneNommee("Classe"), 1 + 71 + 81);
    EXPECT_EQ(l->LireNomColonneAbscisse(71), "Nom");     // exactly on the right edge
    EXPECT_EQ(l->LireNomColonneAbscisse(72), "Prenom");
    // Past the last column the answer is still the last one, while a negative x gives an empty
    // name.
    EXPECT_EQ(l->LireNomColonneAbscisse(9999), "Classe");
    EXPECT_EQ(l->LireNomColonneAbscisse(-1), "");
    // An unknown name gets the width of grid column 0, not an error value.
    EXPECT_EQ(l->LireLargeurColonneNommee("Absente"), l->LireLargeurCol(0));
    // One pixel at the left, then each width with its line: 1 + 71 + 81 + 61 = 214.
    EXPECT_EQ(l->CalculerLargeurTotale(), 1 + 71 + 81 + 61);
}

TEST(ListeColonnes, NomsLongsDoublonsEtEdition) {
    std::vector<std::string> messages;
    essai::GardeCrochet garde{ProcAfficherMessage};
    // Refused columns are reported through this hook while the list is being built, so it must be
    // in place before ListeTestee runs.
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        return 1;
    };
    auto l = ListeTestee({"Nom", "", "Nom"});
    ASSERT_EQ(messages.size(), 2u);
    // The literal is cut after \xE9 because the next letter, e, is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_EQ(messages[0], "ATTENTION : impossible de g\xE9rer une colonne nomm\xE9" "e '' ");
    EXPECT_EQ(messages[1], "ATTENTION : la colonne nomm\xE9" "e 'Nom' existe d\xE9j\xE0 ");
    // The first Nom keeps its number; the refused duplicate does not replace it.
    EXPECT_EQ(l->LireNumeroColonne("Nom"), 1);
    const std::string long35(35, 'x');
    const int n = l->AjouterColonne(long35, 40, nullptr, nullptr, nullptr, nullptr, "");
    // Names are kept to 30 characters: the column declared with 35 is found under its first 30.
    EXPECT_EQ(l->LireNumeroColonne(std::string(30, 'x')), n);
    l->DefinirColonneEditable(n, true);
    // This column was declared without an edit routine, so asking for it to be editable has no
    // effect.
    EXPECT_FALSE(l->EstColonneEditable(n));
}

TEST(ListeColonnes, TitresFusionnes) {
    auto l = ListeTestee({"A", "B", "C", "D"});
    l->SetFixedRows(2);
    l->FusionnerCellule("B", 2, 0);
    l->FusionnerCellule("C", 2, 0);
    TRect r = Bounds(61, 0, 60, 24);
    EXPECT_EQ(l->EtendreCelluleFusionnee("B", 2, 0, r), 2);
    // B alone ends at 61 + 60 = 121; C adds its line and its width, 61 pixels, which gives 182.
    EXPECT_EQ(r, Rect(61, 0, 182, 24));  // A is not in the group; C is
    // A column with no group in any title row covers every title row.
    TRect d = Bounds(183, 25, 60, 24);
    EXPECT_EQ(l->EtendreCelluleFusionnee("D", 4, 1, d), 0);
    // The rectangle passed in starts at row 1, y = 25, and is stretched up to 0, while its bottom
    // stays at 25 + 24 = 49.
    EXPECT_EQ(d, Rect(183, 0, 243, 49));
}

// Title drawers that paint each member over its merged rectangle: the raised edge runs round the
// merged title only, not between its members (a white line there split a block's title in two).
TEST(ListeColonnes, TitreFusionneSansBordEntreSesMembres) {
    auto l = std::make_unique<TVyxStringList>();
    l->SetBorderStyle(TBorderStyle::bsNone);
    l->SetScrollBars(TScrollStyle::ssNone);
    const TDessinColonne titre = [](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
        auto* sl = static_cast<TVyxStringList*>(liste);
        // The merge is done on a copy because r is a reference to the caller's rectangle.
        TRect t = r;
        sl->EtendreCelluleFusionnee(sl->LireNomColonneAffichee(col + 1), col + 1, row, t);
        liste->Canvas().Brush.Color = clSilver;
        liste->Canvas().FillRect(t);
    };
    for (const char* n : {"A", "B", "C", "D"}) l->AjouterColonne(n, 60, titre, nullptr, nullptr, nullptr, "");
    l->DefinirNombreLignes(4, 0, 0);
    l->SetFixedRows(2);
    // A has no group and covers both title rows; B, C and D share one title above their own
    for (const char* n : {"B", "C", "D"}) l->FusionnerCellule(n, 2, 0);
    // In the second title row each column has a group number of its own, so none merges with its
    // neighbour.
    l->FusionnerCellule("B", 3, 1);
    l->FusionnerCellule("C", 4, 1);
    l->FusionnerCellule("D", 5, 1);
    l->SetBounds(0, 0, 400, 200);
    l->show();
    QApplication::processEvents();
    const QImage img = l->Controle()->grab().toImage();
    // White is the colour of the raised edge, so this tells whether an edge was drawn at a pixel.
    const auto blanc = [&](int x, int y) { return img.pixelColor(x, y) == QColor(Qt::white); };
    const TRect b0 = l->CalculerRectangleCellule(1, 0), c0 = l->CalculerRectangleCellule(2, 0), d0 = l->CalculerRectangleCellule(3, 0);
    const TRect a1 = l->CalculerRectangleCellule(0, 1), c1 = l->CalculerRectangleCellule(2, 1);
    // Half the height keeps the sampled pixels away from the horizontal edges at the top and
    // bottom of the title.
    const int milieu0 = (b0.Top + b0.Bottom) / 2;
    EXPECT_TRUE(blanc(b0.Left, milieu0)) << "the merged title's own edge";
    EXPECT_FALSE(blanc(c0.Left, milieu0)) << "between two members";
    EXPECT_FALSE(blanc(d0.Left, milieu0)) << "before the last member";
    EXPECT_FALSE(blanc((a1.Left + a1.Right) / 2, a1.Top)) << "across a title over both rows";
    EXPECT_TRUE(blanc(c1.Left, (c1.Top + c1.Bottom) / 2)) << "the second row's titles keep theirs";
}

// Whole merged titles: each member's drawer is handed the merged rectangle, filled over the line
// between the members, and a drawer that merges it again gets it unchanged; the list that does not
// ask keeps handing each drawer its own cell.
TEST(ListeColonnes, TitreFusionneRemisEntierAuxDessins) {
    for (const bool entiers : {true, false}) {
        auto l = std::make_unique<TVyxStringList>();
        l->SetBorderStyle(TBorderStyle::bsNone);
        l->SetScrollBars(TScrollStyle::ssNone);
        l->TitresFusionnesEntiers = entiers;
        std::vector<std::pair<int, TRect>> recus, refusionnes;
        const TDessinColonne titre = [&](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
            auto* sl = static_cast<TVyxStringList*>(liste);
            // Keeps the rectangle as received, then the same one after another merge, so the two
            // can be checked separately.
            recus.push_back({col, r});
            TRect t = r;
            sl->EtendreCelluleFusionnee(sl->LireNomColonneAffichee(col + 1), col + 1, row, t);
            refusionnes.push_back({col, t});
        };
        for (const char* n : {"A", "B", "C", "D"}) l->AjouterColonne(n, 60, titre, nullptr, nullptr, nullptr, "");
        l->DefinirNombreLignes(3, 0, 0);
        l->SetFixedRows(1);
        l->FusionnerCellule("B", 1, 0);
        l->FusionnerCellule("C", 1, 0);
        l->SetBounds(0, 0, 400, 120);
        l->show();
        QApplication::processEvents();
        const QImage img = l->Controle()->grab().toImage();
        const TRect b = l->CalculerRectangleCellule(1, 0), c = l->CalculerRectangleCellule(2, 0), d = l->CalculerRectangleCellule(3, 0);
        // Runs from the left of B to the right of C, so it includes the line between them.
        const TRect fusion = Rect(b.Left, b.Top, c.Right, c.Bottom);
        for (const auto& [col, r] : recus) {
            const TRect attendu = entiers && (col == 1 || col == 2) ? fusion : l->CalculerRectangleCellule(col, 0);
            EXPECT_EQ(r, attendu) << "column " << col << (entiers ? ", whole titles" : "");
        }
        for (const auto& [col, t] : refusionnes) {
            // The setting plays no part here: merging one cell or an already merged title must
            // give the same rectangle.
            const TRect attendu = col == 1 || col == 2 ? fusion : l->CalculerRectangleCellule(col, 0);
            EXPECT_EQ(t, attendu) << "column " << col << " merged again";
        }
        // the line between B and C, in the middle of the title: the fixed colour when whole
        const QColor ligne = img.pixelColor(b.Right, (b.Top + b.Bottom) / 2);
        if (entiers) EXPECT_EQ(ligne, ToQColor(l->FixedColor()));
        else EXPECT_NE(ligne, ToQColor(l->FixedColor()));
        EXPECT_NE(img.pixelColor(c.Right, (d.Top + d.Bottom) / 2), ToQColor(l->FixedColor())) << "C and D are not merged";
    }
}

// ---- Entries ----------------------------------------------------------------------------------

// The edit routines answer from a script and record where they ran.
struct Script {
    // Each answer pairs the key that ended the entry with whether the entry was accepted.
    std::deque<std::pair<TypeToucheDeValidation, bool>> reponses;
    std::vector<std::string> appels;
    TEditionColonne Routine() {
        // The routine keeps a pointer to this Script, so the Script must outlive the list; the
        // tests declare it first for that order of destruction.
        return [this](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& t, bool& c) {
            appels.push_back(std::to_string(col) + "," + std::to_string(row) + " etat " + std::to_string(l->EtatSaisie));
            EXPECT_TRUE(l->EditionEnCours());
            // Once the answers run out the entry is refused, so an unexpected extra call ends the
            // chain and still shows up in appels.
            if (reponses.empty()) {
                c = false;
                return;
            }
            t = reponses.front().first;
            c = reponses.front().second;
            reponses.pop_front();
        };
    }
};

TEST(ListeSaisie, CreationEchapDansLaPremiereColonne) {
    Script s;
    auto l = ListeTestee({"Nom", "Prenom", "Classe"}, s.Routine());
    l->SetVyxOptions(AvecMultiSelec | AvecCreation);
    l->SetFixedRows(2);  // title row and creation row
    int fins = 0;
    l->SurTerminerEdition = [&](TVyxCustomList*) { ++fins; };
    s.reponses = {{tvAucune, false}};
    l->MouseDown(TMouseButton::mbLeft, 0, 100, 30);
    // The click at x = 100 is over Prenom, yet creation starts in the first column of the entry
    // order. EtatSaisie is 2 during a creation.
    EXPECT_EQ(s.appels, (std::vector<std::string>{"0,1 etat 2"}));
    EXPECT_EQ(fins, 1);
    // Refusing the first entry ends the whole creation: the state returns to 0 and the grid leaves
    // edit mode.
    EXPECT_EQ(l->EtatSaisie, 0);
    EXPECT_FALSE(l->Options() & goEditing);
}

TEST(ListeSaisie, CreationEnchaineUneNouvelleLigne) {
    Script s;
    auto l = ListeTestee({"Nom", "Prenom", "Classe"}, s.Routine());
    l->SetFixedCols(0);
    l->SetVyxOptions(AvecMultiSelec | AvecCreation);
    l->SetFixedRows(2);
    // Only slot 1 changes, from Nom to Classe. Slots 2 and 3 keep Prenom and Classe, so the slots
    // read 3, 2, 3 and Nom is not asked for.
    l->DefinirOrdreSaisie(3, 1);  // Classe first, then Prenom, then Classe again
    s.reponses = {{tvRetour, true}, {tvRetour, true}, {tvRetour, true}, {tvRetour, false}};
    l->MouseDown(TMouseButton::mbLeft, 0, 100, 30);
    // Accepting the third slot completes a row and starts another at slot 1, still on creation row
    // 1. That fourth call is refused, which ends the chain.
    EXPECT_EQ(s.appels, (std::vector<std::string>{"2,1 etat 2", "1,1 etat 2", "2,1 etat 2", "2,1 etat 2"}));
}

TEST(ListeSaisie, ModificationSuitLesFlechesEtSArreteAuBord) {
    Script s;
    auto l = ListeTestee({"Nom", "Prenom", "Classe"}, s.Routine());
    l->SetFixedCols(0);
    l->SetVyxOptions(AvecMultiSelec | AvecModification);
    int modifications = 0, fins = 0, doubles = 0;
    l->SurModification = [&](TObject*) { ++modifications; };
    l->SurTerminerEdition = [&](TVyxCustomList*) { ++fins; };
    l->OnDblClick = [&](TObject*) { ++doubles; };
    // In a modification Return goes down, from row 2 to 3, and each right arrow moves one column
    // along. The last arrow is accepted in Classe and finds no further column, so the entry ends.
    s.reponses = {{tvRetour, true}, {tvFlecheDroite, true}, {tvFlecheDroite, true}, {tvFlecheDroite, true}};
    // Rows are 24 pixels and a line, so y = 60 lies in row 2, which spans 50 to 74.
    QTest::mouseDClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 25 * 2 + 10));
    EXPECT_EQ(s.appels, (std::vector<std::string>{"0,2 etat 8", "0,3 etat 8", "1,3 etat 8", "2,3 etat 8"}));
    EXPECT_EQ(modifications, 1);
    EXPECT_EQ(fins, 1);  // no column right of Classe
    EXPECT_EQ(doubles, 1);
    // The selection follows the entry from the clicked row 2 down to row 3.
    EXPECT_EQ(l->LigneSelectionnee(1), 3);
    EXPECT_EQ(l->EtatSaisie, 0);
}

TEST(ListeSaisie, ModificationSurUneColonneSansRoutine) {
    auto l = ListeTestee({"Nom", "Prenom"});
    l->SetVyxOptions(AvecMultiSelec | AvecModification);
    int modifications = 0, fins = 0, doubles = 0;
    l->SurModification = [&](TObject*) { ++modifications; };
    l->SurTerminerEdition = [&](TVyxCustomList*) { ++fins; };
    l->OnDblClick = [&](TObject*) { ++doubles; };
    QTest::mouseDClick(l->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
    EXPECT_EQ(modifications, 1);
    EXPECT_EQ(doubles, 1);
    // Without an edit routine no entry opens, so there is no end to report, although the
    // modification and double-click events still fire.
    EXPECT_EQ(fins, 0);
}

TEST(ListeSaisie, UneErreurDeLaRoutineLibereLaCellule) {
    auto l = ListeTestee({"Nom"}, [](TVyxCustomList*, int, int, TypeToucheDeValidation&, bool&) { throw std::runtime_error("x"); });
    l->SetVyxOptions(AvecMultiSelec | AvecModification);
    // The handler is called directly, because Qt does not support exceptions thrown through its
    // event loop, which a simulated mouse event would pass through.
    EXPECT_THROW(l->MouseDown(TMouseButton::mbLeft, ssDouble, 10, 60), std::runtime_error);
    EXPECT_FALSE(l->EditionEnCours());
    // The edited cell reads -1, -1 when no entry is open, so the failed one has left nothing
    // behind.
    EXPECT_EQ(l->CelluleEditee(), (TListCoord{-1, -1}));
}

} // namespace
} // namespace tvl
