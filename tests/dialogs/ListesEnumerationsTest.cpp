// The label and school combos of the identity screens, and the labels of one kind edited in the
// pick list: a name already in the kind refused with its message, the same name in another kind
// accepted.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QComboBox>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/ListesEnumerations.h"
#include "dialogs/RepondeurSaisie.h"
#include "platform/vcl/Graphics.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"

using namespace tvl;

namespace {

TVyxStringList* ListeListes() { return FicheListeSelection->ListeSelection->Liste; }

void CliquerListes(int col, int row) {
    vcl::TRect r;
    ListeListes()->RectangleCellule(col, row, r);
    QTest::mouseClick(ListeListes()->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}
void CliquerListes(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

std::vector<std::string> ElementsListes(const QComboBox& c) {
    std::vector<std::string> v;
    for (int i = 0; i < c.count(); ++i) v.push_back(vcl::QStringToAnsi(c.itemText(i)));
    return v;
}

uint32_t Enumeration(const std::string& libelle, uint8_t genre) {
    return EnumerationsTrouverParLibelle(libelle, genre) ? StockageNumeroRecordCourant(UniteEnumerations().Table()) : 0;
}

class ListesEnumerations : public ::testing::Test {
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
        for (const auto& [libelle, genre] : std::vector<std::pair<std::string, uint8_t>>{
                 {"Ouvrier", 0}, {"Cadre", 0}, {"Redoublant", 3}, {"Boursier", 3}, {"Autre", 5}})
            CreerEnumeration(libelle, genre);
    }
    void TearDown() override {
        if (BaseChargee()) FermerBase();
    }
    std::vector<std::string> messages;
};

TEST_F(ListesEnumerations, ListesDeroulantes) {
    QComboBox combo;
    RemplirComboEnumerations(&combo, 3);
    const std::vector<std::string> statuts = ElementsListes(combo);
    ASSERT_GE(statuts.size(), 3u);
    EXPECT_EQ(statuts.front(), "") << "an empty first item";
    const uint32_t redoublant = Enumeration("Redoublant", 3);
    SelectionnerDansComboEnumerations(redoublant, &combo, 3);
    EXPECT_EQ(vcl::QStringToAnsi(combo.currentText()), "Redoublant");
    SelectionnerDansComboEnumerations(Enumeration("Boursier", 3), &combo, 3);
    EXPECT_EQ(vcl::QStringToAnsi(combo.currentText()), "Boursier");
    SelectionnerDansComboEnumerations(0, &combo, 3);
    EXPECT_EQ(combo.currentIndex(), 0);
    RemplirComboEnumerations(&combo, 0);
    SelectionnerDansComboEnumerations(Enumeration("Ouvrier", 0), &combo, 0);
    EXPECT_EQ(vcl::QStringToAnsi(combo.currentText()), "Ouvrier");

    ASSERT_TRUE(CreerEtablissement("0690001A", "LGT", "Amp\xE8re", "Lyon"));
    const uint32_t lycee = StockageNumeroRecordCourant(UniteEtablissements().Table());
    RemplirComboEtablissements(&combo);
    ASSERT_GE(combo.count(), 2);
    EXPECT_EQ(vcl::QStringToAnsi(combo.itemText(0)), "");
    SelectionnerDansComboEtablissements(lycee, &combo);
    std::string attendu;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEtablissements().Table(), lycee));
    FormaterNomEtablissementCourant(true, attendu);
    EXPECT_EQ(vcl::QStringToAnsi(combo.currentText()), attendu);
    SelectionnerDansComboEtablissements(0, &combo);
    EXPECT_EQ(combo.currentIndex(), 0);
}

// Labels made on the creation row are kept at once; no label is chosen by them, so Valider stays
// disabled and the list is left by Annuler, the labels kept.
TEST_F(ListesEnumerations, EditionDUnGenre) {
    const uint32_t statutsAvant = EnumerationsCompterGenre(3);
    test::RepondeurSaisie saisies({"Cadre", "Redoublant", "Interne"});
    int lignes = -1;
    bool validable = true;
    test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
        lignes = f->NombreLignes;
        CliquerListes(0, 1); // "Cadre": a social category, not a status: accepted
        CliquerListes(0, 1); // "Redoublant": already a status
        CliquerListes(0, 1); // "Interne"
        test::SauverImage(f, "enumerations-statuts");
        validable = f->BtnValider->isEnabled();
        CliquerListes(f->BtnAnnuler);
    });
    EXPECT_FALSE(EditerEnumerationsDansListe(3, "EcnCiviliteSelectionnerOuEditerCivilite"));
    EXPECT_FALSE(validable) << "no label chosen";
    EXPECT_EQ(lignes, int(statutsAvant));
    EXPECT_EQ(EnumerationsCompterGenre(3), statutsAvant + 2);
    EXPECT_NE(Enumeration("Cadre", 3), 0u);
    EXPECT_NE(Enumeration("Cadre", 0), 0u);
    EXPECT_NE(Enumeration("Interne", 3), 0u);
    EXPECT_EQ(messages, std::vector<std::string>{"Ce nom existe d\xE9j\xE0 dans la liste."});
}

// A label renamed in place by a double click, the chosen label current on Valider; a rename to a
// name the kind holds leaves the label as it was.
TEST_F(ListesEnumerations, RenommerEtChoisir) {
    const uint32_t boursier = Enumeration("Boursier", 3);
    // Data rows follow the title and creation rows, in name order within the kind.
    auto ligne = [](const std::string& libelle) {
        TPositionSauvee p(UniteEnumerations().Table());
        uint32_t avant = 0;
        UniteEnumerations().Parcourir(2, [&] {
            if (EnumerationCourante().Genre >= 3) return true;
            ++avant;
            return false;
        });
        EnumerationsTrouverParLibelle(libelle, 3);
        return int(StockagePositionCourante(UniteEnumerations().Table(), 2) - avant) + 1;
    };
    test::RepondeurSaisie saisies({"Boursier national", "Redoublant"});
    test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
        vcl::TRect rect;
        ListeListes()->RectangleCellule(0, ligne("Boursier"), rect);
        QTest::mouseDClick(ListeListes()->Client(), Qt::LeftButton, {}, QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2));
        ListeListes()->RectangleCellule(0, ligne("Boursier national"), rect);
        QTest::mouseDClick(ListeListes()->Client(), Qt::LeftButton, {}, QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2));
        CliquerListes(0, ligne("Boursier national"));
        CliquerListes(f->BtnValider);
    });
    EXPECT_TRUE(EditerEnumerationsDansListe(3, "EcnCiviliteSelectionnerOuEditerCivilite"));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEnumerations().Table()), boursier) << "the chosen label current";
    EXPECT_EQ(EnumerationCourante().Libelle.Texte(), "Boursier national");
    EXPECT_NE(Enumeration("Redoublant", 3), 0u);
    EXPECT_EQ(EnumerationsCompterGenre(3), 2u);
}

// "Nouveau" on the creation row: 8 points with the large fonts, 7 otherwise.
TEST_F(ListesEnumerations, LigneDeCreationSelonLesPolices) {
    int hauteurs[2] = {0, 0};
    const bool avant = GrandesPolices;
    for (bool grandes : {false, true}) {
        GrandesPolices = grandes;
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) {
            vcl::TRect rect;
            ListeListes()->RectangleCellule(0, 1, rect);
            const QImage image = ListeListes()->Client()->grab().toImage();
            // The text alone: the row's end marks and grid lines left out.
            const QRect zone(rect.Left + 12, rect.Top + 1, 90, rect.Bottom - rect.Top - 2);
            hauteurs[grandes] = test::BoiteEncre(image, zone, image.pixelColor(zone.right(), zone.center().y())).height();
            if (grandes) test::SauverImage(f, "enumerations-grandes-polices");
            CliquerListes(f->BtnAnnuler);
        });
        EditerEnumerationsDansListe(3, "EcnCiviliteSelectionnerOuEditerCivilite");
    }
    GrandesPolices = avant;
    EXPECT_GT(hauteurs[0], 0);
    EXPECT_GT(hauteurs[1], hauteurs[0]);
}

} // namespace
