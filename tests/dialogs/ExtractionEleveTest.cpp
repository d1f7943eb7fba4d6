// The extraction dialog as a user uses it: the sex, the classes list which empties the groups and levels,
// the limited search which greys Ajouter, Extraire which changes the base, Annuler which keeps the
// changed criteria without extracting. The picture in build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>
#include <set>
#include <string>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDialogue.h"
#include "dialogs/EcnExtractionEleve.h"
#include "dialogs/ListeSelection.h"
#include "foundation/DateHeure.h"
#include "people/pupils/ExtractionEleves.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlMutateursEleve.h"

namespace tvl {
namespace {

TVyxStringList* ListeExtraction() { return FicheListeSelection->ListeSelection->Liste; }
void CliquerExtraction(int col, int row) {
    vcl::TRect r;
    ListeExtraction()->RectangleCellule(col, row, r);
    QTest::mouseClick(ListeExtraction()->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}

class DialogueExtraction : public ::testing::Test {
public:
    uint32_t classeA = 0, classeB = 0;
    std::map<std::string, uint32_t> eleves;
    essai::GardeCrochet<TProcAfficherMessage> messages{ProcAfficherMessage};
    // the secretary's office: the extraction changes the base
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;

    void SetUp() override {
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            return int(vcl::mrOk);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = 40216;
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        ASSERT_TRUE(CreerClasse("5B"));
        classeB = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerClasse("6A"));
        classeA = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(GroupesCreer("Latin"));
        const struct {
            const char* nom;
            uint32_t classe;
            uint8_t sexe;
        } liste[] = {{"ALBERT", classeA, 0}, {"BRUNO", classeA, 1}, {"CELINE", classeB, 1}, {"DAVID", classeB, 0}};
        for (const auto& l : liste) {
            ASSERT_TRUE(CreerEleve(l.nom, "Jo", l.classe, EncoderDate(2012, 3, 1)));
            eleves[l.nom] = StockageNumeroRecordCourant(UniteEleves().Table());
            ModifierChampEleve(ChampEleve::Sexe, l.sexe);
            ModifierExtractionEleve(false);
        }
        CriteresExtractionEleves = {};
        ReinitialiserCriteresExtraction();
        SelectionRessources[kVueRessourceEleves].Ancree = true;
    }
    void TearDown() override {
        SelectionRessources[kVueRessourceEleves].Ancree = false;
        CriteresExtractionEleves = {};
        FermerBase();
    }
    std::set<std::string> Extraits() {
        std::set<std::string> r;
        TPositionSauvee g(UniteEleves().Table());
        for (const auto& [nom, e] : eleves)
            if (StockageAllerAuRecord(UniteEleves().Table(), e) && EleveCourant().Extrait) r.insert(nom);
        return r;
    }
};

TEST_F(DialogueExtraction, CriteresPuisExtraire) {
    int listes = 0;
    test::Repondeur<TFicheListeSelection> liste([&](TFicheListeSelection* f) {
        ++listes;
        QTest::mouseClick(f->BtnDecocher, Qt::LeftButton);
        CliquerExtraction(1, 2); // 6A, after 5B
        QTest::mouseClick(f->BtnValider, Qt::LeftButton);
    });
    test::Repondeur<TFicheExtractionEleve> dialogue([&](TFicheExtractionEleve* f) {
        EXPECT_EQ(f->LabelNClasse->text().toStdString(), "(Toutes)");
        EXPECT_FALSE(f->RadioButtonMasculin->isEnabled());
        QTest::mouseClick(f->CheckBoxSexe, Qt::LeftButton);
        EXPECT_EQ(CriteresExtractionEleves.Sexes, 1) << "ticking Sexe keeps masculine only";
        EXPECT_TRUE(f->RadioButtonMasculin->isChecked());
        QTest::mouseClick(f->RadioButtonMasculin, Qt::LeftButton);
        EXPECT_EQ(CriteresExtractionEleves.Sexes, 2) << "the selected radio switches to feminine only";
        EXPECT_TRUE(f->RadioButtonFeminin->isChecked());

        CriteresExtractionEleves.Groupes = {1};
        QTest::mouseClick(f->BtnSelectionEleve, Qt::LeftButton);
        EXPECT_TRUE(CriteresExtractionEleves.Groupes.empty()) << "the classes list empties the groups";
        EXPECT_EQ(CriteresExtractionEleves.Classes, (std::set<uint32_t>{classeA}));
        EXPECT_EQ(f->LabelNClasse->text().toStdString(), "(6A)");

        QTest::mouseClick(f->CBLimitationExtraction, Qt::LeftButton);
        EXPECT_FALSE(f->BtnAjouter->isEnabled());
        QTest::mouseClick(f->CBLimitationExtraction, Qt::LeftButton);
        EXPECT_TRUE(f->BtnAjouter->isEnabled());
        test::SauverImage(f, "extraction-eleves");
        QTest::mouseClick(f->BtnExtraire, Qt::LeftButton);
    });
    OuvrirExtractionEleves();
    EXPECT_EQ(listes, 1);
    EXPECT_EQ(Extraits(), (std::set<std::string>{"BRUNO"}));
}

TEST_F(DialogueExtraction, AnnulerGardeLesCriteresSansExtraire) {
    {
        test::Repondeur<TFicheExtractionEleve> dialogue([&](TFicheExtractionEleve* f) {
            QTest::mouseClick(f->CheckBoxSexe, Qt::LeftButton);
            QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
        });
        OuvrirExtractionEleves();
    }
    EXPECT_TRUE(Extraits().empty());
    EXPECT_EQ(CriteresExtractionEleves.Sexes, 1);
    bool vu = false;
    test::Repondeur<TFicheExtractionEleve> dialogue([&](TFicheExtractionEleve* f) {
        vu = true;
        EXPECT_TRUE(f->CheckBoxSexe->isChecked()) << "the changed criteria at the next opening";
        EXPECT_TRUE(f->RadioButtonMasculin->isChecked());
        QTest::mouseClick(f->BtnAjouter, Qt::LeftButton);
    });
    OuvrirExtractionEleves();
    EXPECT_TRUE(vu);
    EXPECT_EQ(Extraits(), (std::set<std::string>{"ALBERT", "DAVID"}));
}

// A new class resets the criteria to everything, itself included.
TEST_F(DialogueExtraction, NouvelleClasseRemetLesCriteres) {
    CriteresExtractionEleves.Classes.clear();
    CriteresExtractionEleves.Sexes = 1;
    ASSERT_TRUE(CreerClasse("4C"));
    const uint32_t classeC = StockageNumeroRecordCourant(UniteClasses().Table());
    EXPECT_EQ(CriteresExtractionEleves.Classes, (std::set<uint32_t>{classeA, classeB, classeC}));
    EXPECT_EQ(CriteresExtractionEleves.Sexes, 3);
}

} // namespace
} // namespace tvl
