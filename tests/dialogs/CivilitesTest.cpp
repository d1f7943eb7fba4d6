// The civilities of the identity screens: the combo filled in label order with the empty civility
// first, a civility shown in it, and the pick list where a user creates, refuses, renames and
// deletes civilities with the keyboard and the mouse, the base checked afterwards.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QComboBox>
#include <QTest>
#include <algorithm>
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
#include "platform/vcl/Graphics.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlPays.h"

using namespace tvl;

namespace {

TVyxStringList* ListeCivilites() { return FicheListeSelection->ListeSelection->Liste; }

QPoint CentreCivilites(int col, int row) {
    vcl::TRect r;
    ListeCivilites()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void CliquerCivilites(int col, int row) { QTest::mouseClick(ListeCivilites()->Client(), Qt::LeftButton, {}, CentreCivilites(col, row)); }
void CliquerCivilites(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// The grid row of a civility: the title and the creation rows, then the civilities after the empty one.
int LigneCivilites(const std::string& libelle) {
    TPositionSauvee p(UniteCivilites().Table());
    const uint32_t n = UniteCivilites().Compter();
    for (uint32_t position = 2; position <= n; ++position)
        if (StockageAllerALaPosition(UniteCivilites().Table(), 2, position) && CiviliteCourante().Libelle.Texte() == libelle)
            return int(position);
    return 0;
}

std::vector<std::string> Libelles() {
    std::vector<std::string> v;
    UniteCivilites().Parcourir(2, [&] {
        v.push_back(CiviliteCourante().Libelle.Texte());
        return false;
    });
    return v;
}

class Civilites : public ::testing::Test {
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
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
    }
    int32_t Executer(std::function<bool()> ouvrir, std::function<void(TFicheListeSelection*)> geste) {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { geste(f); });
        return ouvrir() ? 1 : 2;
    }
    std::vector<std::string> messages;
};

TEST_F(Civilites, ListeDeroulante) {
    const std::vector<std::string> libelles = Libelles();
    ASSERT_GE(libelles.size(), 2u);
    ASSERT_EQ(libelles.front(), "") << "the empty civility sorts first";
    QComboBox combo;
    combo.addItem("reste");
    RemplirComboCivilites(&combo);
    ASSERT_EQ(combo.count(), int(libelles.size()));
    for (int i = 0; i < combo.count(); ++i) EXPECT_EQ(vcl::QStringToAnsi(combo.itemText(i)), libelles[size_t(i)]);
    ASSERT_TRUE(CivilitesTrouverParLibelle(libelles[2]));
    const uint32_t deuxieme = StockageNumeroRecordCourant(UniteCivilites().Table());
    ASSERT_TRUE(CivilitesTrouverParLibelle(""));
    const uint32_t vide = StockageNumeroRecordCourant(UniteCivilites().Table());
    SelectionnerCiviliteDansCombo(deuxieme, &combo);
    EXPECT_EQ(combo.currentIndex(), 2);
    SelectionnerCiviliteDansCombo(vide, &combo);
    EXPECT_EQ(combo.currentIndex(), 0);
    SelectionnerCiviliteDansCombo(0, &combo);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(combo.count(), int(libelles.size())) << "the items stay";
    EXPECT_EQ(StockageNumeroRecordCourant(UniteCivilites().Table()), vide) << "the position kept";
}

// The callers' nationality combo: an empty item, then the nationalities in their order.
TEST_F(Civilites, NationaliteDansLaListe) {
    ASSERT_TRUE(CreerPays("ITA", "Italie", "Italienne"));
    ASSERT_TRUE(CreerPays("ESP", "Espagne", "Espagnole"));
    QComboBox combo;
    combo.addItem("");
    std::vector<std::pair<uint32_t, std::string>> pays;
    UnitePays().Parcourir(4, [&] {
        combo.addItem(vcl::AnsiToQString(PaysCourant().Nationalite.Texte()));
        pays.emplace_back(StockageNumeroRecordCourant(UnitePays().Table()), PaysCourant().Nationalite.Texte());
        return false;
    });
    ASSERT_GE(pays.size(), 2u);
    for (const auto& [numero, nationalite] : {pays.front(), pays.back()}) {
        SelectionnerNationaliteDansCombo(numero, &combo);
        EXPECT_EQ(vcl::QStringToAnsi(combo.currentText()), nationalite);
    }
    SelectionnerNationaliteDansCombo(0, &combo);
    EXPECT_EQ(combo.currentIndex(), 0);
}

// A creation with leading blanks, a clash, an empty label, a built-in civility that cannot go, a
// rename, a deletion, then the chosen civility on Valider.
TEST_F(Civilites, ChoixEtEditionAuClavierEtALaSouris) {
    const std::vector<std::string> avant = Libelles();
    const std::string premiere = avant[1];
    test::RepondeurSaisie saisies({"  Dr", premiere, "   ", "Docteur"});
    int lignes = -1;
    const int32_t r = Executer(SelectionnerOuEditerCivilite, [&](TFicheListeSelection* f) {
        lignes = f->NombreLignes;
        CliquerCivilites(0, 1); // creation row: "  Dr"
        CliquerCivilites(0, 1); // creation row: a label that exists
        CliquerCivilites(0, 1); // creation row: blanks only
        // A built-in civility: Delete keeps it without a word.
        CliquerCivilites(0, LigneCivilites(premiere));
        QTest::keyClick(ListeCivilites(), Qt::Key_Delete);
        test::SauverImage(f, "civilites-choix");
        // "Dr" renamed "Docteur" by a double click on its row.
        const int rangDr = LigneCivilites("Dr");
        ASSERT_GT(rangDr, 0);
        QTest::mouseDClick(ListeCivilites()->Client(), Qt::LeftButton, {}, CentreCivilites(0, rangDr));
        CliquerCivilites(0, LigneCivilites("Docteur"));
        CliquerCivilites(f->BtnValider);
    });
    EXPECT_EQ(lignes, int(avant.size()) - 1) << "the empty civility is no row";
    EXPECT_EQ(r, 1);
    EXPECT_EQ(CiviliteCourante().Libelle.Texte(), "Docteur") << "the chosen civility current";
    std::vector<std::string> attendues = avant, apres = Libelles();
    attendues.push_back("Docteur");
    std::sort(attendues.begin(), attendues.end());
    std::sort(apres.begin(), apres.end());
    EXPECT_EQ(apres, attendues) << "one civility more, the built-in one kept";
    EXPECT_EQ(messages, (std::vector<std::string>{"Ce nom existe d\xE9j\xE0 dans la liste.", "La civilit\xE9 ne peut pas \xEAtre vide."}));

    // The created civility is not used: Delete removes it.
    const size_t n = Libelles().size();
    Executer(SelectionnerOuEditerCivilite, [&](TFicheListeSelection* f) {
        CliquerCivilites(0, LigneCivilites("Docteur"));
        QTest::keyClick(ListeCivilites(), Qt::Key_Delete);
        CliquerCivilites(f->BtnAnnuler);
    });
    EXPECT_EQ(Libelles().size(), n - 1);
}

} // namespace
