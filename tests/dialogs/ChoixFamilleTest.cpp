// The family chooser over a small store of families held by the test: three pupils chosen, two in
// sub-family A and one in none; the marks shown, a click, the relations after validation.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ChoixFamille.h"

using namespace tvl;

namespace {

// Plays a user on the family chooser with simulated clicks, against a fake store built from
// lambdas put in the FamillesChoixFamille and VueChoixFamille hooks. The hooks read and change the
// fixture's relations map, and those that write also log to journal. A test sets up a Repondeur
// whose lambda acts in the window, then calls ChoisirFamilles or AffecterFamille, and afterwards
// compares the marks, the journal and the map. The last test needs no window and follows the
// position kept in FamillesAffichees.
constexpr uint32_t kFamille = 1, kA = 11, kB = 12;

class ChoixFamille : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // SetUp fills these global hooks with lambdas that capture the fixture, so they must not stay
    // in place once it is destroyed.
    essai::GardeCrochet<FamillesPourChoixFamille> gardeFamilles{FamillesChoixFamille};
    essai::GardeCrochet<VuePourChoixFamille> gardeVue{VueChoixFamille};
    void SetUp() override {
        // Pupils 101 and 102 are in A through relations 501 and 502; 103 is left out of the map,
        // which is how "no sub-family" is represented.
        relations = {{101, {501, kA}}, {102, {502, kA}}};
        // The family is given for genre 3 alone while the view below answers 5, so marks appear
        // only if the chooser asks for genre 3.
        FamillesChoixFamille.Familles = [this](uint8_t genre) {
            return genre == 3 && avecFamilles ? std::vector<uint32_t>{kFamille} : std::vector<uint32_t>{};
        };
        FamillesChoixFamille.LibelleFamille = [](uint32_t) { return std::string("Options"); };
        FamillesChoixFamille.SousFamilles = [](uint32_t) { return std::vector<uint32_t>{kA, kB}; };
        FamillesChoixFamille.LibelleSousFamille = [](uint32_t s) { return std::string(s == kA ? "Latin" : "Grec"); };
        // Returns the relation's number and hands the sub-family back through s; with no relation
        // it returns 0 and leaves s as it was.
        FamillesChoixFamille.ChercherRelationFamille = [this](uint32_t, uint32_t e, uint32_t& s) -> uint32_t {
            const auto i = relations.find(e);
            if (i == relations.end()) return 0;
            s = i->second.second;
            return i->second.first;
        };
        // Logs the number of relations asked for, not the number found. The inner loop stops right
        // after erase, because the iterator is no longer valid for ++i.
        FamillesChoixFamille.SupprimerRelationsFamille = [this](const std::vector<uint32_t>& r) {
            journal.push_back("supprimer " + std::to_string(r.size()));
            for (uint32_t id : r)
                for (auto i = relations.begin(); i != relations.end(); ++i)
                    if (i->second.first == id) {
                        relations.erase(i);
                        break;
                    }
        };
        // New relations are numbered from the pupil, 101 giving 701, so they can't be confused
        // with the initial 501 and 502.
        FamillesChoixFamille.CreerRelationFamille = [this](uint32_t s, uint32_t e) {
            journal.push_back("creer " + std::to_string(e));
            relations[e] = {600 + e, s};
            return true;
        };
        VueChoixFamille.GenreVue = [] { return uint8_t(5); };
        VueChoixFamille.Selection = [] { return std::vector<uint32_t>{101, 102, 103}; };
        // Answers OK at once and keeps the text, so no message box holds up the test.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return static_cast<int>(vcl::mrOk);
        };
    }
    // Runs before the members are destroyed, so the windows are freed while the test's hooks are
    // still installed.
    void TearDown() override {
        LibererFichesOuvertes();
    }
    // Sums up the map in a fixed order, with a space after each entry: "101:A 102:A 103:- " at the
    // start. A sub-family other than kA reads as B.
    std::string Rangement() const {
        std::string s;
        for (uint32_t e : {101u, 102u, 103u}) {
            const auto i = relations.find(e);
            s += std::to_string(e) + ":" + (i == relations.end() ? "-" : i->second.second == kA ? "A" : "B") + " ";
        }
        return s;
    }
    // Clicks the middle of a cell. Row 1 is Latin and row 2 is Grec, in the order SousFamilles
    // gives them.
    static void Cliquer(TFicheListeChoixFamille* f, int col, int row) {
        vcl::TRect r;
        f->ListeChoixFamille->RectangleCellule(col, row, r);
        QTest::mouseClick(f->ListeChoixFamille->Client(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> relations; // element: (relation, sub-family)
    std::vector<std::string> journal, messages;
    bool avecFamilles = true;
};

TEST_F(ChoixFamille, ValiderSansChangementNeTouchePersonne) {
    std::vector<uint8_t> marques;
    test::Repondeur<TFicheListeChoixFamille> r([&](TFicheListeChoixFamille* f) {
        // Copied into the test's own vector, to be compared after the window has closed.
        marques = f->Marques.at(0);
        EXPECT_EQ(f->Caption(), "\xC9l\xE8ves");
        test::SauverImage(f, "choix-famille-ouvert");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    bool resultat = false;
    EXPECT_TRUE(ChoisirFamilles(resultat));
    // Two pupils of three are in A, hence 1; none is in B, hence 0.
    EXPECT_EQ(marques, (std::vector<uint8_t>{1, 0})) << "A holds some of the pupils chosen";
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Rangement(), "101:A 102:A 103:- ");
}

// The click takes B from 0 to 2, held by all, and empties A, since a pupil has one sub-family in
// the family. Two relations are deleted although three pupils are chosen, 103 having none, and the
// deletion comes before the three creations.
TEST_F(ChoixFamille, UnClicSurGrecDeplaceLesTrois) {
    std::vector<uint8_t> marques;
    test::Repondeur<TFicheListeChoixFamille> r([&](TFicheListeChoixFamille* f) {
        Cliquer(f, 0, 2);
        marques = f->Marques.at(0);
        test::SauverImage(f, "choix-famille-grec");
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    EXPECT_TRUE(AffecterFamille());
    EXPECT_EQ(marques, (std::vector<uint8_t>{0, 2}));
    EXPECT_EQ(journal, (std::vector<std::string>{"supprimer 2", "creer 101", "creer 102", "creer 103"}));
    EXPECT_EQ(Rangement(), "101:B 102:B 103:B ");
}

// The click does change the mark, so the empty journal shows that cancelling drops a real change.
TEST_F(ChoixFamille, AnnulerEtSansFamille) {
    test::Repondeur<TFicheListeChoixFamille> r([&](TFicheListeChoixFamille* f) {
        Cliquer(f, 0, 1); // A: 1 becomes 0
        EXPECT_EQ(f->Marques.at(0), (std::vector<uint8_t>{0, 0}));
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    bool resultat = true;
    EXPECT_FALSE(ChoisirFamilles(resultat));
    EXPECT_TRUE(journal.empty());
    // With no family there is nothing to choose from: one message is expected. The count of 1 also
    // shows that the cancelled opening gave none.
    avecFamilles = false;
    resultat = true;
    EXPECT_FALSE(ChoisirFamilles(resultat));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("\xE9l\xE8ves"), std::string::npos) << messages[0];
}

// The position kept counts from 1, and 0 means no family. In {7, 8, 9}, showing family 8 gives 2;
// deleting position 1 moves it to 1; deleting position 1 again removes the shown family itself,
// which gives 0.
TEST(FamilleAffichee, SuitLesFamillesDuGenre) {
    essai::GardeCrochet<FamillesPourChoixFamille> garde{FamillesChoixFamille};
    InitialiserFamillesAffichees();
    FamillesChoixFamille.Familles = [](uint8_t) { return std::vector<uint32_t>{7, 8, 9}; };
    MettreAJourFamilleAffichee(3, 0, 8);
    EXPECT_EQ(FamillesAffichees[3], 2) << "a new family is shown";
    MettreAJourFamilleAffichee(3, 1, 0);
    EXPECT_EQ(FamillesAffichees[3], 1) << "a family before it deleted";
    MettreAJourFamilleAffichee(3, 1, 0);
    EXPECT_EQ(FamillesAffichees[3], 0) << "the shown one deleted";
    EXPECT_EQ(GenreFamilleDeVue(2), 1);
    EXPECT_EQ(GenreFamilleDeVue(4), 0);
}

} // namespace
