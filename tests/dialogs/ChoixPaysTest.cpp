// The country pick list as a user drives it: a country typed on the creation row column after
// column, a duplicate refused, an entry abandoned half-way, a name corrected in place, a choice
// validated; a country a pupil holds deleted only after Yes. The base is checked afterwards.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/Civilites.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/RepondeurSaisie.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"

namespace tvl {
namespace {

// Drives the country pick list by mouse and keyboard on a base created for each test, then checks
// the countries, the pupil and PaysRetenu. Executer sets up the gesture and opens the list through
// SelectionnerNationalite; RepondeurSaisie feeds the typed fields in sequence, and the message
// hook answers questions from reponses. Ligne and Numero look a country up by name while the list
// is open, so both save the table's position around their search.
TVyxStringList* ListeChoixPays() { return FicheListeSelection->ListeSelection->Liste; }
QPoint CentreChoixPays(int col, int row) {
    vcl::TRect r;
    ListeChoixPays()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void CliquerChoixPays(int col, int row) { QTest::mouseClick(ListeChoixPays()->Client(), Qt::LeftButton, {}, CentreChoixPays(col, row)); }
void CliquerChoixPays(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The grid row of a country: the title and creation rows, then the countries by name.
int Ligne(const std::string& nom) {
    // Keeps the table's current record from being moved by the search, which may run in the middle
    // of a gesture.
    TPositionSauvee p(UnitePays().Table());
    // An unknown name gives -1, which is no row of the grid, so the tests can also use it to check
    // that a country is there.
    if (!PaysTrouverParNom(nom)) return -1;
    // The title is row 0 and the creation row is 1, so the first country, at position 1, is on row
    // 2.
    return int(StockagePositionCourante(UnitePays().Table(), 2)) + 1;
}
// 0 stands for a country that does not exist, which is how the deletions are checked.
uint32_t Numero(const std::string& nom) {
    TPositionSauvee p(UnitePays().Table());
    return PaysTrouverParNom(nom) ? StockageNumeroRecordCourant(UnitePays().Table()) : 0;
}

class ChoixPays : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            // A message with an OK button takes nothing from the queue; a question takes the next
            // answer, or No when none is left, so an unplanned deletion is refused.
            if (boutons & mbOK) return int(vcl::mrOk);
            const int r = reponses.empty() ? int(vcl::mrNo) : reponses.front();
            if (!reponses.empty()) reponses.erase(reponses.begin());
            return r;
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        // Taken once the base is created, so the tests compare with the countries it already holds
        // and not with zero.
        avant = UnitePays().Compter();
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
    }
    bool Executer(std::function<void(TFicheListeSelection*)> geste) {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { geste(f); });
        return SelectionnerNationalite();
    }
    std::vector<std::string> messages;
    std::vector<int> reponses;
    uint32_t avant = 0;
};

TEST_F(ChoixPays, CreationCorrectionEtChoix) {
    // Handed out in order: three for the creation, three for the duplicate, whose clash on
    // "Italie" is reported once "Autre" has been given too, one for the corrected name and two for
    // the entry left unfinished.
    test::RepondeurSaisie saisies({"ITA", "Italie", "Italienne", "ITX", "Italie", "Autre", "Italia", "ESP", "Espagne"});
    int lignes = -1;
    const bool choisi = Executer([&](TFicheListeSelection* f) {
        lignes = f->NombreLignes;
        CliquerChoixPays(0, 1); // code, name, nationality in a row: created
        // Stops the gesture here if the creation failed, since the later clicks need this row.
        ASSERT_GT(Ligne("Italie"), 1);
        CliquerChoixPays(0, 1); // a name that exists: refused
        // Column 1 holds the name, so the next answer, "Italia", replaces "Italie" and leaves the
        // code and nationality alone.
        QTest::mouseDClick(ListeChoixPays()->Client(), Qt::LeftButton, {}, CentreChoixPays(1, Ligne("Italie"))); // the name corrected
        CliquerChoixPays(0, 1); // code and name, the nationality abandoned
        // The row is looked up under the new name, as the correction may have moved it in the name
        // order.
        CliquerChoixPays(0, Ligne("Italia"));
        test::SauverImage(f, "choix-pays");
        CliquerChoixPays(f->BtnValider);
    });
    EXPECT_EQ(lignes, int(avant));
    EXPECT_TRUE(choisi);
    EXPECT_EQ(PaysCourant().Nom.Texte(), "Italia") << "the chosen country current";
    EXPECT_EQ(PaysCourant().Code.Texte(), "ITA");
    EXPECT_EQ(PaysCourant().Nationalite.Texte(), "Italienne");
    EXPECT_EQ(PaysRetenu, StockageNumeroRecordCourant(UnitePays().Table()));
    EXPECT_EQ(UnitePays().Compter(), avant + 1) << "neither the duplicate nor the abandoned one";
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")});
    // Nine answers are supplied; the tenth request is the nationality of "Espagne", which finds
    // none left and so abandons the entry.
    EXPECT_EQ(saisies.Reponses(), 10) << "the abandoned nationality was offered";
}

TEST_F(ChoixPays, SuppressionApresConfirmation) {
    ASSERT_TRUE(CreerPays("ZZA", "Zanzibar", "Zanzibarite"));
    ASSERT_TRUE(CreerPays("ZZB", "Zorbie", "Zorbienne"));
    // Noted now because the pupil refers to the country by this number.
    const uint32_t zanzibar = Numero("Zanzibar");
    ASSERT_TRUE(CreerClasse("6A"));
    // The class just created is the current record, so its number can be read directly in the
    // call.
    ASSERT_TRUE(CreerEleve("DURAND", "Marie", StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::Nationalite, zanzibar));
    // Both are meant for Zanzibar. Zorbie is deleted first and asks nothing, so it uses up neither
    // of them.
    reponses = {int(vcl::mrNo), int(vcl::mrYes)};
    Executer([&](TFicheListeSelection* f) {
        CliquerChoixPays(0, Ligne("Zorbie"));
        QTest::keyClick(ListeChoixPays(), Qt::Key_Delete); // unused: gone at once
        CliquerChoixPays(0, Ligne("Zanzibar"));
        QTest::keyClick(ListeChoixPays(), Qt::Key_Delete); // No
        EXPECT_GT(Ligne("Zanzibar"), 0);
        // Selected again for the second attempt, which takes the Yes.
        CliquerChoixPays(0, Ligne("Zanzibar"));
        QTest::keyClick(ListeChoixPays(), Qt::Key_Delete); // Yes
        CliquerChoixPays(f->BtnAnnuler);
    });
    EXPECT_EQ(Numero("Zorbie"), 0u);
    EXPECT_EQ(Numero("Zanzibar"), 0u);
    ASSERT_EQ(messages.size(), 2u) << "asked for the used country only, twice";
    EXPECT_EQ(messages[0], TraduireCle("TvlAffInfosEleveIdentNationaliteUtiliseeDansFichedUnEleve") + "\n" +
                               TraduireCle("TvlAffInfosEleveIdentConfirmerSuppressionNationalite"));
    // The pupil is made current again so that the field is read from the record as the deletion
    // left it.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_EQ(EleveCourant().Nationalite, 0u) << "the pupil loses the deleted nationality";
    // Closed with Annuler, the list leaves no country retained.
    EXPECT_EQ(PaysRetenu, 0u);
}

} // namespace
} // namespace tvl
