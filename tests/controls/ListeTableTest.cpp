// A screen's list over a record-store table: the owner positions the table on each announced row of
// its sort index, the column routines draw from the current record, and the sort cursor chooses the index.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <string>
#include <vector>

#include "Ecran.h"
#include "controls/VclDessin.h"
#include "controls/VclListeTriee.h"
#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"

namespace tvl {
namespace {

using namespace vcl;

// Fills a record table with twelve pupils and shows it through a sorted list that holds only a row
// count. For each row to draw, the list calls a positioning callback that moves the table within
// the chosen index, and the column routines then read the table's single current record. Dropping
// the sort cursor changes the index number and invalidates the list, so the next paint walks the
// same records in another order. The save and restore callbacks keep this walk from moving the
// owner's position.
struct Eleve {
    uint32_t CleFichier;
    uint32_t Ident;
    uint8_t Nom[21];
    uint8_t Prenom[21];
    uint8_t Classe[7];
    uint8_t Reserve[3];
};
// 4 + 4 + 21 + 21 + 7 bytes make 57, and Reserve brings them to 60, a multiple of 4, so the
// compiler adds no padding to the record.
static_assert(sizeof(Eleve) == 60);

// Stores a length byte, then the characters, then zeros: "Tom" becomes 3, T, o, m. The text must
// fit in taille - 1 bytes, so 20 for a name and 6 for a class.
void Ecrire(uint8_t* champ, size_t taille, const std::string& texte) {
    std::memset(champ, 0, taille);
    champ[0] = static_cast<uint8_t>(texte.size());
    std::memcpy(champ + 1, texte.data(), texte.size());
}
std::string Lire(const uint8_t* champ) { return std::string(reinterpret_cast<const char*>(champ + 1), champ[0]); }

// The screen: its table sorted by one index per column, and the list.
struct EcranEleves {
    TTableStockage* table = nullptr;
    uint32_t index = 2;
    std::unique_ptr<TVyxSortedStringList> liste = std::make_unique<TVyxSortedStringList>();
    std::vector<std::string> dessines;  // the names drawn, in the order of the rows

    Eleve& Courant() { return EnregistrementCourant<Eleve>(table); }

    EcranEleves() {
        EXPECT_TRUE(StockageCreerTable(table, 0, sizeof(Eleve), 3));
        // Key parts are declared by the address of a field inside the current record. Index 2
        // orders by name then first name, index 3 by class then name.
        Eleve& b = Courant();
        EXPECT_TRUE(StockageDefinirIndex(table, 1, 1, true) &&
                    StockageDefinirPartieCle(table, 1, 1, &b.Ident, 4, ComparerCardinal) &&
                    StockageDefinirIndex(table, 2, 2, false) &&
                    StockageDefinirPartieCle(table, 2, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte) &&
                    StockageDefinirPartieCle(table, 2, 2, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte) &&
                    StockageDefinirIndex(table, 3, 2, false) &&
                    StockageDefinirPartieCle(table, 3, 1, &b.Classe, sizeof b.Classe, ComparerChaineCourte) &&
                    StockageDefinirPartieCle(table, 3, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte));
        const char* eleves[][3] = {{"Martin", "Léa", "4e B"},     {"Bernard", "Hugo", "3e A"}, {"Durand", "Chloé", "4e A"},
                                   {"Petit", "Lucas", "3e A"},    {"Leroy", "Manon", "5e C"},  {"Moreau", "Nathan", "4e B"},
                                   {"Dubois", "Inès", "3e B"},    {"Lefèvre", "Jules", "5e C"}, {"Roux", "Camille", "4e A"},
                                   {"Fournier", "Éva", "3e B"},   {"Girard", "Tom", "5e A"},   {"Élie", "Sarah", "4e B"}};
        uint32_t ident = 1;
        for (auto& e : eleves) {
            // The same buffer serves each new record, so it is cleared before the next pupil is
            // written into it.
            std::memset(&Courant(), 0, sizeof(Eleve));
            Courant().Ident = ident++;
            Ecrire(Courant().Nom, 21, test::A(e[0]));
            Ecrire(Courant().Prenom, 21, test::A(e[1]));
            Ecrire(Courant().Classe, 7, test::A(e[2]));
            EXPECT_TRUE(StockageAjouterRecord(table));
        }

        TVyxSortedStringList& l = *liste;
        l.SetName("ListeEleves");
        auto titre = [](TVyxCustomList* lst, int col, int, TRect& r, TListVyxDrawState) {
            DessinerTexteCellule(lst->Canvas(), r, 2, 4, static_cast<TVyxStringList*>(lst)->LireNomColonneAffichee(col + 1), DT_CENTER);
        };
        auto champ = [this](int n) {
            return [this, n](TVyxCustomList* lst, int, int, TRect& r, TListVyxDrawState) {
                const Eleve& e = Courant();
                const std::string t = Lire(n == 0 ? e.Nom : n == 1 ? e.Prenom : e.Classe);
                // Only the name column notes its text, which gives one entry per drawn row.
                if (n == 0) dessines.push_back(t);
                DessinerTexteCellule(lst->Canvas(), r, 5, 4, t, n == 2 ? DT_CENTER : DT_LEFT);
            };
        };
        l.SupprimerColonnes();
        l.AjouterColonne("Nom", 130, titre, nullptr, champ(0), nullptr, "");
        l.AjouterColonne(test::A("Prénom"), 120, titre, nullptr, champ(1), nullptr, "");
        l.AjouterColonne("Classe", 70, titre, nullptr, champ(2), nullptr, "");
        l.Liste->SetFixedCols(0);
        l.SetNombreTris(1);
        l.DefinirLibelleTri(1, "Tri");
        l.SurSauverPointeurs = [this](TObject*) { StockageSauverPosition(table); };
        l.SurRestaurerPointeurs = [this](TObject*) { StockageRestaurerPosition(table); };
        auto positionner = [this](TObject*, TListCoord c) {
            // Converts a grid row into an index position counted from 1: with one title row, grid
            // row 1 gives 1 - 1 + 1 = 1.
            return StockageAllerALaPosition(table, index, static_cast<uint32_t>(c.Y - liste->Liste->FixedRows() + 1));
        };
        // One callback serves both the first row and the following ones, because it positions by
        // absolute rank and does not depend on the previous row.
        l.SurAccederAuPremier = positionner;
        l.SurAvancer = positionner;
        l.SurTrierColonnes = [this](TObject*, TypeTrisChanges) {
            const std::string c = liste->LireColonneTri(1);
            // Any column other than Classe, Prénom included, falls back to the name index.
            index = c == "Classe" ? 3 : 2;
            liste->Invalidate();
        };
        l.DefinirColonneTri(1, "Nom");
        l.DefinirNombreLignes(static_cast<int>(StockageNombreRecords(table)), 2, 0);
        l.SetBounds(0, 0, 360, 380);
        l.show();
        QApplication::processEvents();
    }
    ~EcranEleves() {
        // The list goes first, since its callbacks still use the table.
        liste.reset();
        StockageLibererTable(table);
    }

    std::vector<std::string> Peindre() {
        // Earlier paints, such as the one after show, have already added names. repaint draws
        // before it returns, so the list of names is complete on the next line.
        dessines.clear();
        liste->Liste->Client()->repaint();
        return dessines;
    }
};

TEST(ListeTable, TrieeParLeCurseurSurUneTableDuStockage) {
    EcranEleves e;
    const uint32_t avant = StockageNumeroRecordCourant(e.table);
    using V = std::vector<std::string>;
    // The comparison ranks É with E, which puts Élie between Durand and Fournier instead of after
    // Roux.
    const V parNom = {"Bernard", "Dubois", "Durand", test::A("Élie"), "Fournier", "Girard",
                      test::A("Lefèvre"), "Leroy", "Martin", "Moreau", "Petit", "Roux"};
    EXPECT_EQ(e.Peindre(), parNom);
    EXPECT_EQ(StockageNumeroRecordCourant(e.table), avant);  // the owner's cursor is left where it was

    // The user drops the cursor on "Classe": the rows follow the class index.
    e.liste->Liste->SelectionnerLigne(4);
    TCurseurTri* c = e.liste->Curseur(1);
    c->MouseDown(TMouseButton::mbLeft, 0, 2, 5);
    // Mouse positions are relative to the cursor, hence the subtraction of its Left. Columns of
    // 130 and 120 put Classe at roughly 250 to 320 in the header, so 290 lands on it.
    c->MouseUp(TMouseButton::mbLeft, 0, 290 - c->Left(), 5);
    EXPECT_EQ(e.liste->LireColonneTri(1), "Classe");
    // Pupils of one class follow each other by name, the second key part: Élie, Martin, Moreau for
    // 4e B.
    const V parClasse = {"Bernard", "Petit", "Dubois", "Fournier", "Durand", "Roux",
                         test::A("Élie"), "Martin", "Moreau", "Girard", test::A("Lefèvre"), "Leroy"};
    EXPECT_EQ(e.Peindre(), parClasse);
    test::SauverImage(e.liste.get(), "liste_eleves_par_classe");
}

} // namespace
} // namespace tvl
