// The staff functions of the staff screens: the combos, and the pick list of the functions the
// users created where a clash is refused, a held function stays, an unused one goes, and Valider
// needs one row.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/ChoixFonctions.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/RepondeurSaisie.h"
#include "platform/vcl/Graphics.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"

using namespace tvl;

namespace {

// Tests the combos and the editable pick list of staff functions on a base created afresh for each
// test, holding two added functions, one of them given to an agent. The click helpers send mouse
// events to the grid of FicheListeSelection, and LigneChoixFonctions finds the row to aim at from
// the table's order. In the pick list test, RepondeurSaisie supplies the typed names and the
// message hook collects refusals. Searching for a function by name also makes it current, so the
// order of the reads matters.
TVyxStringList* ListeChoixFonctions() { return FicheListeSelection->ListeSelection->Liste; }

void CliquerChoixFonctions(int col, int row) {
    vcl::TRect r;
    ListeChoixFonctions()->RectangleCellule(col, row, r);
    QTest::mouseClick(ListeChoixFonctions()->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}
void CliquerChoixFonctions(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Texts are converted back to the Ansi bytes used by the literals and the tables, so accented
// names compare equal.
std::vector<std::string> Elements(const QComboBox& c) {
    std::vector<std::string> v;
    for (int i = 0; i < c.count(); ++i) v.push_back(vcl::QStringToAnsi(c.itemText(i)));
    return v;
}

// A found function becomes the table's current record; 0 stands for a name that does not exist.
uint32_t Fonction(const std::string& nom) {
    return FonctionsTrouverParNom(nom) ? StockageNumeroRecordCourant(UniteFonctions().Table()) : 0;
}

// The grid row of a function: the title and creation rows, then the user-defined functions.
int LigneChoixFonctions(const std::string& nom) {
    // Positions count from 1 and the title is row 0, so position 1 lands on row 2, below the
    // creation row. An unknown name gives 0, the title row.
    const uint32_t f = Fonction(nom);
    return f ? int(StockagePositionDuRecord(UniteFonctions().Table(), f, 4)) + 1 : 0;
}

std::vector<std::string> Modifiables() {
    // The empty text stands for the blank item that heads the combo.
    std::vector<std::string> v{""};
    // The walk goes on while the lambda returns false and ends at the first function that can't be
    // modified. The result is complete only because order 4 puts the modifiable ones first, which
    // the row calculation above relies on too.
    UniteFonctions().Parcourir(4, [&] {
        if (!FonctionCourante().Modifiable) return true;
        v.push_back(FonctionCourante().Nom.Texte());
        return false;
    });
    return v;
}

class ChoixFonctions : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerFonction("Secr\xE9taire", true));
        ASSERT_TRUE(CreerFonction("Accueil", true));
        ASSERT_TRUE(CreerAgent("DURAND", "Paul"));
        // No agent is passed: the change applies to the current one, DURAND, just created.
        // "Accueil" is given to nobody, which is what lets it be deleted later.
        ASSERT_TRUE(ModifierFonctionAgent(Fonction("Secr\xE9taire")));
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
    }
    std::vector<std::string> messages;
};

TEST_F(ChoixFonctions, ListesDeroulantes) {
    QComboBox combo;
    RemplirComboFonctionsModifiables(&combo);
    const std::vector<std::string> modifiables = Modifiables();
    EXPECT_EQ(Elements(combo), modifiables);
    EXPECT_EQ(modifiables.size(), size_t(FonctionsCompterModifiables()) + 1);
    SelectionnerFonctionDansCombo(Fonction("Secr\xE9taire"), &combo);
    EXPECT_EQ(vcl::QStringToAnsi(combo.currentText()), "Secr\xE9taire");
    SelectionnerFonctionDansCombo(Fonction("Accueil"), &combo);
    EXPECT_EQ(vcl::QStringToAnsi(combo.currentText()), "Accueil");
    // 0 goes back to the blank item; the count checked below shows that selecting has added
    // nothing to the combo.
    SelectionnerFonctionDansCombo(0, &combo);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(combo.count(), int(modifiables.size()));
    RemplirComboFonctions(&combo);
    const std::vector<std::string> toutes = Elements(combo);
    EXPECT_EQ(toutes.front(), "");
    // One blank item more and one inspectors' function less, so the size equals the number of
    // functions.
    EXPECT_EQ(toutes.size(), size_t(FonctionsCompter())) << "every function but the inspectors', after the empty item";
    std::string ipr;
    NomFonctionDe(RecupererFonctionIPR(), ipr);
    EXPECT_EQ(std::count(toutes.begin(), toutes.end(), ipr), 0);
}

TEST_F(ChoixFonctions, ChoixEtEdition) {
    // Taken in this order by the two clicks on the creation row: the first name clashes, the
    // second is accepted.
    test::RepondeurSaisie saisies({"Accueil", "Cuisine"});
    bool valideSansLigne = true;
    int lignes = 0;
    test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
        // Read before any click, so it can be compared with the count taken before the window
        // opens.
        lignes = f->NombreLignes;
        valideSansLigne = f->BtnValider->isEnabled();
        CliquerChoixFonctions(0, 1); // "Accueil" exists
        CliquerChoixFonctions(0, 1); // "Cuisine"
        // The held "Secretaire" stays; the unused "Accueil" goes.
        CliquerChoixFonctions(0, LigneChoixFonctions("Secr\xE9taire"));
        QTest::keyClick(ListeChoixFonctions(), Qt::Key_Delete);
        // The row is worked out again before each click, as creations and deletions shift the rows
        // below them.
        CliquerChoixFonctions(0, LigneChoixFonctions("Accueil"));
        QTest::keyClick(ListeChoixFonctions(), Qt::Key_Delete);
        test::SauverImage(f, "fonctions-choix");
        CliquerChoixFonctions(0, LigneChoixFonctions("Cuisine"));
        CliquerChoixFonctions(f->BtnValider);
    });
    const uint32_t modifiables = FonctionsCompterModifiables();
    EXPECT_TRUE(SelectionnerOuEditerFonction());
    EXPECT_EQ(lignes, int(modifiables));
    EXPECT_FALSE(valideSansLigne) << "Valider needs one row";
    // Must be read before the calls to Fonction below, which make another function current.
    EXPECT_EQ(FonctionCourante().Nom.Texte(), "Cuisine");
    EXPECT_NE(Fonction("Secr\xE9taire"), 0u);
    EXPECT_EQ(Fonction("Accueil"), 0u);
    // The name clash is the one message expected: neither the held function that stays nor the
    // unused one that goes gives another.
    EXPECT_EQ(messages, std::vector<std::string>{"Ce nom existe d\xE9j\xE0 dans la liste."});
}

} // namespace
