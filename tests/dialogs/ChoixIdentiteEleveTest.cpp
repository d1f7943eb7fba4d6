// Les listes de choix de la fiche de l'élève comme un utilisateur s'en sert : créer un établissement
// sur la ligne de création (refusé quand il existe déjà, créé dans une autre ville), choisir une
// classe (la classe vide par défaut jamais montrée), supprimer un lieu utilisé (question) ou non. La
// base est relue après chaque geste.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/ChoixIdentiteEleve.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/RepondeurSaisie.h"
#include "objectdb/Traduction.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "recordstore/Stockage.h"
#include "tables/TvlClasses.h"
#include "tables/TvlCreationEleve.h"
#include "tables/TvlEleves.h"
#include "tables/TvlEtablissement.h"
#include "tables/TvlLieu.h"
#include "tables/TvlMutateursEleve.h"

namespace tvl {
namespace {

TVyxStringList* Grille() { return FicheListeSelection->ListeSelection->Liste; }
QPoint Centre(int col, int row) {
    vcl::TRect r;
    Grille()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void Cliquer(int col, int row) { QTest::mouseClick(Grille()->Client(), Qt::LeftButton, {}, Centre(col, row)); }
void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

class ChoixIdentite : public ::testing::Test {
protected:
    std::vector<std::string> messages;
    std::vector<int> reponses;
    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            if (!reponses.empty()) {
                const int r = reponses.front();
                reponses.erase(reponses.begin());
                return r;
            }
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        InitialiserChoixIdentiteEleve();
    }
    void TearDown() override {
        FinaliserChoixIdentiteEleve();
        ProcAfficherMessage = nullptr;
        if (BaseChargee()) FermerBase();
    }
    bool Ouvrir(ListeChoix l, std::function<void(TFicheListeSelection*)> geste) {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* f) { geste(f); });
        return ChoisirDansListeChoix(l);
    }
};

TEST_F(ChoixIdentite, EtablissementCreeSurLaLigneDeCreation) {
    ASSERT_TRUE(CreerEtablissement("0690001A", "CLG", "JEAN MOULIN", "LYON"));
    {
        // sans code, sigle, nom et ville d'un établissement existant : refusé
        test::RepondeurSaisie saisies({"", "CLG", "JEAN MOULIN", "LYON"});
        Ouvrir(ListeChoix::Etablissements, [&](TFicheListeSelection* f) {
            Cliquer(0, 1);
            for (int i = 0; i < 300 && saisies.Reponses() < 4; ++i) QTest::qWait(5);
            Cliquer(f->BtnAnnuler);
        });
    }
    EXPECT_EQ(UniteEtablissements().Compter(), 1u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlConstNomDejaDansListe"));
    messages.clear();
    bool choisi = false;
    {
        test::RepondeurSaisie saisies({"", "CLG", "JEAN MOULIN", "VILLEURBANNE"});
        choisi = Ouvrir(ListeChoix::Etablissements, [&](TFicheListeSelection* f) {
            Cliquer(0, 1);
            for (int i = 0; i < 300 && saisies.Reponses() < 4; ++i) QTest::qWait(5);
            test::SauverImage(f, "choix-etablissements");
            Cliquer(f->BtnValider);
        });
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(UniteEtablissements().Compter(), 2u);
    ASSERT_TRUE(choisi) << "the new establishment is selected and validated";
    EXPECT_EQ(EtablissementCourant().Lieu.Texte(), "VILLEURBANNE");
}

TEST_F(ChoixIdentite, ClassesSansLaClasseVide) {
    for (const char* n : {"6B", "3A", "5C"}) ASSERT_TRUE(CreerClasse(n));
    int lignes = -1;
    const bool choisi = Ouvrir(ListeChoix::Classes, [&](TFicheListeSelection* f) {
        lignes = f->NombreLignes;
        Cliquer(0, 2 + 1); // la deuxième ligne sous le titre et la ligne de création
        Cliquer(f->BtnValider);
    });
    EXPECT_EQ(lignes, 3) << "the default empty class is not listed";
    ASSERT_TRUE(choisi);
    EXPECT_EQ(ClasseCourante().Nom.Texte(), "5C");
}

TEST_F(ChoixIdentite, LieuUtiliseSupprimeApresQuestion) {
    ASSERT_TRUE(CreerLieu(0, 0, "ANNECY"));
    const uint32_t annecy = StockageNumeroRecordCourant(UniteLieux().Table());
    ASSERT_TRUE(CreerLieu(0, 0, "BREST"));
    ASSERT_TRUE(CreerEleve("DURAND", "Marie", 0, 39000));
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::LieuNaissance, annecy));
    reponses = {vcl::mrNo};
    Ouvrir(ListeChoix::Lieux, [&](TFicheListeSelection* f) {
        Cliquer(0, 2);
        QTest::keyClick(Grille(), Qt::Key_Delete);
        Cliquer(f->BtnAnnuler);
    });
    EXPECT_EQ(UniteLieux().Compter(), 2u) << "answered no: kept";
    EXPECT_EQ(messages.size(), 1u);
    messages.clear();
    Ouvrir(ListeChoix::Lieux, [&](TFicheListeSelection* f) {
        Cliquer(0, 3);
        QTest::keyClick(Grille(), Qt::Key_Delete);
        Cliquer(f->BtnAnnuler);
    });
    EXPECT_TRUE(messages.empty()) << "a place no pupil refers to goes without a question";
    EXPECT_EQ(UniteLieux().Compter(), 1u);
}

} // namespace
} // namespace tvl
