// The choice of pupils under their classes, as a user makes it: the plain list (name, first name,
// every option) unfolding a class and validating a pupil; the list with options sorted on two
// levels, whose sort chosen by dropping a cursor is kept for the next opening; the option texts.
// Pictures of both lists in build/test-artifacts.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include <QTest>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EntreesSelectionEleves.h"
#include "dialogs/FicheSelection.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"

using namespace tvl;

namespace {

TVyxStringList* ListeEntrees() { return FicheSelection->ListeSelection->Liste; }

// The texts of column 0 and 1 of the shown rows, as "name first-name" for pupils and the class
// name for a header.
std::vector<std::string> Lignes() {
    std::vector<std::string> v;
    for (int p = 1; AllerALigneSelection(p) && LigneSel().Affichee; ++p) {
        const LigneSelection l = LigneSel();
        std::string t;
        if (!l.Rattachee) {
            LireNomClasse(l.Element, t);
        } else {
            TPositionSauvee g(UniteEleves().Table());
            StockageAllerAuRecord(UniteEleves().Table(), l.Element);
            t = EleveCourant().Nom.Texte() + " " + EleveCourant().Prenom.Texte();
        }
        v.push_back(t);
    }
    return v;
}

QPoint CentreEntrees(int col, int row) {
    vcl::TRect r;
    ListeEntrees()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

class ChoixEleves : public ::testing::Test {
protected:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    void SetUp() override {
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            return int(vcl::mrOk);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        AnneeScolaire(AffichagePeriodes.Selection.DateDebut, AffichagePeriodes.Selection.DateFin);
        VueRessourceCourante = kVueRessourceClasses;
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        for (const auto& [nom, prenom] : std::vector<std::pair<std::string, std::string>>{
                 {"DURAND", "Zoe"}, {"ARNAUD", "Yves"}, {"MARTIN", "Anne"}}) {
            ASSERT_TRUE(CreerEleve(nom, prenom, classe, 0));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        const char* const matieres[][2] = {{"Latin", "LAT"}, {"Grec", "GRE"}, {"Espagnol", "ESP"}, {"Musique", "MUS"},
                                           {"Theatre", "THE"}, {"Allemand", "ALL"}};
        for (const auto& m : matieres) {
            ASSERT_TRUE(CreerMatiere(m[0], m[1], 0, 0, false)) << m[1];
            sujets.push_back(StockageNumeroRecordCourant(UniteMatieres().Table()));
        }
        // Durand: five options; Arnaud: German at rank 1; Martin: none
        for (int rang = 1; rang <= 5; ++rang) ASSERT_TRUE(CreerRelationMatiereEleve(sujets[size_t(rang - 1)], eleves[0], rang, true, 1));
        ASSERT_TRUE(CreerRelationMatiereEleve(sujets[5], eleves[1], 1, true, 1));
        if (FicheSelection) FicheSelection->setProperty("tvlRepondu", false);
    }
    void TearDown() override {
        FinaliserEntreesSelectionEleves();
        InitialiserEntreesSelectionEleves();
        VueRessourceCourante = 0;
        AffichagePeriodes.Selection = {};
        FermerBase();
    }
    static void Rearmer() {
        if (FicheSelection) FicheSelection->setProperty("tvlRepondu", false);
    }
    std::vector<uint32_t> eleves, sujets;
};

TEST_F(ChoixEleves, TextesDesOptions) {
    struct Cas {
        size_t eleve;
        int rang; // 0: every option
        const char* texte;
    };
    for (const Cas& c : {Cas{0, 0, "LAT, GRE, ESP, MUS, THE"}, Cas{0, 1, "LAT"}, Cas{0, 3, "ESP"}, Cas{0, 4, "MUS, THE"},
                         Cas{0, 9, "MUS, THE"}, Cas{1, 0, "ALL"}, Cas{1, 2, ""}, Cas{2, 0, ""}}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleves[c.eleve]));
        EXPECT_EQ(c.rang == 0 ? TexteOptionsEleve() : TexteOptionEleve(c.rang), c.texte) << c.eleve << " " << c.rang;
    }
}

// The plain list: a click on the class header unfolds it, a click on a pupil chooses him.
TEST_F(ChoixEleves, ListeSimpleDepliee) {
    std::vector<std::string> avant, apres;
    test::Repondeur<TFicheSelection> script([&](TFicheSelection* f) {
        EXPECT_EQ(f->Caption(), "\xC9l\xE8ves");
        EXPECT_EQ(f->BoutonAnnuler->Caption(), "Fermer");
        EXPECT_EQ(ListeEntrees()->ColCount(), 3);
        avant = Lignes();
        QTest::mouseClick(ListeEntrees()->Client(), Qt::LeftButton, {}, CentreEntrees(0, 0));
        apres = Lignes();
        QTest::mouseClick(ListeEntrees()->Client(), Qt::LeftButton, {}, CentreEntrees(1, 2)); // DURAND, second in name order
        test::SauverImage(f, "choix-eleves-simple");
        if (!f->BoutonValider->isEnabled()) return ADD_FAILURE() << "Valider disabled", f->BoutonAnnulerClick();
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    });
    ASSERT_TRUE(SelectionnerEleves(nullptr, false));
    EXPECT_EQ(avant, std::vector<std::string>{"6A"});
    EXPECT_EQ(apres, (std::vector<std::string>{"6A", "ARNAUD Yves", "DURAND Zoe", "MARTIN Anne"}));
    EXPECT_EQ(ElevesChoisis(), std::vector<uint32_t>{eleves[0]});
}

// The list with options sorts by name then first name at first; the user drops the first cursor on
// the first-name column and closes; the next opening sorts by first name at once.
TEST_F(ChoixEleves, TriGardeDUneOuvertureALAutre) {
    std::vector<std::string> parNom, parPrenom, rouverte;
    {
        test::Repondeur<TFicheSelection> premiere([&](TFicheSelection* f) {
            TVyxSortedStringList* s = f->ListeSelection;
            EXPECT_EQ(s->NombreTris(), 2);
            EXPECT_EQ(s->LireColonneTri(1), "Nom");
            EXPECT_EQ(s->LireColonneTri(2), "Prenom");
            QTest::mouseClick(ListeEntrees()->Client(), Qt::LeftButton, {}, CentreEntrees(0, 1));
            parNom = Lignes();
            // the cursor dragged from its column and dropped over the first-name column
            TCurseurTri* c = s->Curseur(1);
            const int x = s->LireAbscisseColonneNommee("Prenom") + 20;
            c->MouseDown(vcl::TMouseButton::mbLeft, 0, 2, 5);
            c->MouseMove(vcl::ssLeft, x - c->Left(), 5);
            c->MouseUp(vcl::TMouseButton::mbLeft, 0, x - c->Left(), 5);
            parPrenom = Lignes();
            QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        });
        EXPECT_FALSE(SelectionnerEleves(nullptr, true)) << "closed without a choice";
    }
    EXPECT_EQ(parNom, (std::vector<std::string>{"6A", "ARNAUD Yves", "DURAND Zoe", "MARTIN Anne"}));
    EXPECT_EQ(parPrenom, (std::vector<std::string>{"6A", "MARTIN Anne", "ARNAUD Yves", "DURAND Zoe"}));
    EXPECT_EQ(ColonneTriElevesSelection(1), "Prenom");
    EXPECT_EQ(ColonneTriElevesSelection(2), "Nom") << "dropped on the second cursor's column, the two swap";
    EXPECT_EQ(FicheSelection->ListeSelection->NombreTris(), 0) << "the list is left without its sort levels";
    EXPECT_EQ(ListeEntrees()->FixedRows(), 0);

    Rearmer();
    test::Repondeur<TFicheSelection> seconde([&](TFicheSelection* f) {
        EXPECT_EQ(f->ListeSelection->LireColonneTri(1), "Prenom");
        QTest::mouseClick(ListeEntrees()->Client(), Qt::LeftButton, {}, CentreEntrees(0, 1));
        rouverte = Lignes();
        QTest::mouseClick(ListeEntrees()->Client(), Qt::LeftButton, Qt::ControlModifier, CentreEntrees(0, 3)); // ARNAUD
        QTest::mouseClick(ListeEntrees()->Client(), Qt::LeftButton, Qt::ControlModifier, CentreEntrees(0, 4)); // DURAND
        test::SauverImage(f, "choix-eleves-options");
        if (!f->BoutonValider->isEnabled()) return ADD_FAILURE() << "Valider disabled", f->BoutonAnnulerClick();
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    });
    ASSERT_TRUE(SelectionnerEleves(nullptr, true));
    EXPECT_EQ(rouverte, parPrenom);
    EXPECT_EQ(ElevesChoisis(), (std::vector<uint32_t>{eleves[1], eleves[0]}));
}

} // namespace
