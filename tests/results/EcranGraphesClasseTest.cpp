// The graphs view's rules: which kinds stay after a rebuild, where up to four graphs sit; then the
// view's form over the averages' school of the marks tests (tests/marks/EcoleMoyennes.h), each graph
// alone and the four together for one class, two classes, one and three pupils, pictured.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/EcnAffResultatClasseGraphique.h"
#include "results/graphs/OptionsGraphe.h"

using namespace tvl;

namespace {

using essai::EmN;
using essai::kEmRien;

// Tests the graphs view from its rules to its form. The first two tests need no window:
// AjusterGenresGraphe turns the kinds shown and a context into the kinds kept and permitted, and
// EmplacementsGraphes cuts an area into rectangles. The others add a second class, 3B, to the
// school and drive the real form through Montrer, which builds the data, sets the kinds,
// configures the graphs and lays them out, in that order. They then check the widgets against the
// data functions and save pictures. GraphesAffiches and the form's global pointer are shared
// state, restored or cleared after each test.
TGraphesAffiches AffichesEGC(std::vector<int32_t> genres) {
    TGraphesAffiches a;
    for (int32_t g : genres) a.Types[a.Nombre++] = g;
    return a;
}

// Only the first Nombre slots count; the rest of the array is left out, so that unused slots can't
// make two equal lists differ.
std::vector<int32_t> GenresEGC(const TGraphesAffiches& a) { return {a.Types.begin(), a.Types.begin() + a.Nombre}; }

// A context gives, in order, the number of classes, the number of pupils, the right to the radar
// and gaps, whether there are periods to follow, and last, when written, that the user is no
// teacher. Permis follows the order bars, radar, gaps, evolution.
TEST(GenresGraphe, AjustesApresReconstruction) {
    struct Cas {
        const char* Nom;
        std::vector<int32_t> Avant;
        ContexteGenresGraphe Contexte;
        std::vector<int32_t> Apres;
        std::array<bool, 4> Permis;
    };
    // Permitted and kept are two answers: with two pupils the radar is permitted, yet it gives way
    // when bars and gaps are shown with it. Kept kinds come out in kind order, not in the order
    // given. The bars are put in only when nothing was shown before; a teacher's lone gap graph
    // without a pupil is removed and leaves an empty list.
    const Cas cas[] = {
        {"two classes, radar and evolution: the radar alone", {kGrapheAraignee, kGrapheEvolution}, {2, 0, true, true}, {kGrapheAraignee}, {true, true, true, false}},
        {"two pupils, bars, radar and gaps: bars then gaps", {kGrapheAraignee, kGrapheEcart, kGrapheBarre}, {1, 2, true, true}, {kGrapheBarre, kGrapheEcart}, {true, true, true, false}},
        {"two classes, nothing shown: the bars", {}, {2, 0, true, true}, {kGrapheBarre}, {true, true, true, false}},
        {"one class, nothing shown: the bars", {}, {1, 0, true, true}, {kGrapheBarre}, {true, true, false, false}},
        {"a teacher without right: radar and gaps gone", {kGrapheAraignee, kGrapheBarre, kGrapheEcart}, {1, 1, false, true}, {kGrapheBarre}, {true, false, false, true}},
        {"one pupil, all four", {kGrapheBarre, kGrapheAraignee, kGrapheEcart, kGrapheEvolution}, {1, 1, true, true}, {kGrapheBarre, kGrapheAraignee, kGrapheEcart, kGrapheEvolution}, {true, true, true, true}},
        {"no periods to follow: no evolution", {kGrapheEvolution, kGrapheBarre}, {1, 1, true, false}, {kGrapheBarre}, {true, true, true, false}},
        {"a teacher, no pupil: no gaps", {kGrapheEcart}, {1, 0, true, true}, {}, {true, true, false, false}},
        {"no teacher, no pupil: the class's gaps to its level", {kGrapheEcart}, {1, 0, true, true, true}, {kGrapheEcart}, {true, true, true, false}},
        {"no teacher, one pupil: the gaps", {kGrapheBarre, kGrapheEcart}, {1, 1, true, true, true}, {kGrapheBarre, kGrapheEcart}, {true, true, true, true}},
    };
    for (const Cas& c : cas) {
        const EtatGenresGraphe e = AjusterGenresGraphe(AffichesEGC(c.Avant), c.Contexte);
        EXPECT_EQ(GenresEGC(e.Affiches), c.Apres) << c.Nom;
        EXPECT_EQ(e.Permis, c.Permis) << c.Nom;
    }
}

TEST(GenresGraphe, Emplacements) {
    EXPECT_TRUE(EmplacementsGraphes(0, 800, 600).empty());
    EXPECT_EQ(EmplacementsGraphes(1, 800, 600), (std::vector<QRect>{QRect(0, 0, 800, 600)}));
    // Halves are whole pixels and the last part takes the remainder, so the area is covered
    // without a gap: 601 high gives 300 and 301, and 801 wide gives 400 and 401.
    EXPECT_EQ(EmplacementsGraphes(2, 800, 601), (std::vector<QRect>{QRect(0, 0, 800, 300), QRect(0, 300, 800, 301)}));
    // three: the first takes the whole top half, the two others share the bottom half
    EXPECT_EQ(EmplacementsGraphes(3, 801, 600), (std::vector<QRect>{QRect(0, 0, 801, 300), QRect(0, 300, 400, 300), QRect(400, 300, 401, 300)}));
    EXPECT_EQ(EmplacementsGraphes(4, 800, 600),
              (std::vector<QRect>{QRect(0, 0, 400, 300), QRect(400, 0, 400, 300), QRect(0, 300, 400, 300), QRect(400, 300, 400, 300)}));
}

// The view's form alone, on the school's data, laid out 1000 x 700 and grabbed.
class EcranGraphesEcole : public essai::EcoleDesMoyennes {
protected:
    // Owned by the fixture. It stays null if SetUp stops at a failed assertion, and TearDown,
    // which still runs, can then delete it without harm.
    TFicheAffichageResultatClasseGraphique* f = nullptr;
    // Taken when the fixture is constructed, before SetUp or Montrer can change the kinds shown.
    TGraphesAffiches avant_ = GraphesAffiches;

    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        ASSERT_TRUE(CreerClasse("3B"));
        classeB = NumeroCourant(UniteClasses());
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(classeB, 1));
        CreerRelationsPeriodeClassePourClasse(classeB);
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("E");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        E = NumeroCourant(UniteEleves());
        // Noter matches marks to pupils by position in this list. E must be added before the marks
        // are given, and becomes the fifth, hence the four empty places before 16.50.
        eleves.push_back(E);
        ASSERT_TRUE(CreerRelationClasseEleve(classeB, E, 45900, 46200));
        // 3B's service is given the same subject as 3A's French. Without that, the two classes
        // would fall into two columns and could not be compared in one.
        SurEnregistrement(UniteServices(), FR, [&] { francais = ServiceCourant().Matiere; });
        const uint32_t frB = NouveauService(francais, classeB, 0, p1);
        Noter(Test(frB, 1, essai::kEmT1), {kEmRien, kEmRien, kEmRien, kEmRien, EmN(16, 50)});
        f = new TFicheAffichageResultatClasseGraphique();
        // ConfigurerGraphesResultats is called without a form, so the global has to point at this
        // one before the first Montrer.
        FicheAffichageResultatClasseGraphique = f;
        f->resize(1000, 700);
        f->PanelAffichageResultatClasseGraphique->setGeometry(0, 0, 1000, 700);
        // Qt reports a child as visible only when its parents are shown too, so the visibility
        // checks depend on this call.
        f->show();
    }
    void TearDown() override {
        delete f;
        FicheAffichageResultatClasseGraphique = nullptr;
        GraphesAffiches = avant_;
        LibererTablesGraphe();
        essai::EcoleDesMoyennes::TearDown();
    }
    void Montrer(const std::vector<uint32_t>& classes, const std::vector<uint32_t>& choisis, std::vector<int32_t> genres) {
        ConstruireDonneesGraphe(classes, choisis);
        GraphesAffiches = AffichesEGC(genres);
        ConfigurerGraphesResultats();
        f->ActualiserTitre();
        f->Disposer();
        // Lets Qt deal with pending layout and paint events before the widgets are checked or
        // pictured.
        QApplication::processEvents();
    }
    // Grabs the panel alone, without the form around it. The picture is for a person to look at;
    // no test compares it.
    void Sauver(const std::string& nom) { f->PanelAffichageResultatClasseGraphique->grab().save(essai::DossierArtefacts() + "/" + QString::fromStdString(nom) + ".png"); }
    uint32_t classeB = 0, E = 0;
};

TEST_F(EcranGraphesEcole, ChaqueGrapheSeulPuisLesQuatre) {
    const char* noms[] = {"barres", "radar", "ecarts", "evolution"};
    // The kinds run from 1 to 4 in the same order as the names and the widgets, hence g - 1 in
    // both arrays. A graph shown alone must move into the first panel whatever its kind.
    for (int32_t g = 1; g <= 4; ++g) {
        Montrer({classe}, {A}, {g});
        EXPECT_TRUE(f->PanelGraphe[0]->isVisible());
        const std::array<TVyxControlGrille*, 4> graphes{f->GrapheBarre, f->GrapheSecteur, f->GrapheBloc, f->GrapheEvolution};
        EXPECT_TRUE(graphes[size_t(g - 1)]->isVisible()) << g;
        EXPECT_EQ(graphes[size_t(g - 1)]->parentWidget(), f->PanelGraphe[0]) << g;
        Sauver(std::string("graphes-classe-un-eleve-") + noms[g - 1]);
    }
    EXPECT_EQ(f->GrapheEvolution->NombreColonnes(), NombreColonnesEvolution());
    EXPECT_GT(NombreColonnesEvolution(), 0);
    Montrer({classe}, {A}, {kGrapheBarre, kGrapheAraignee, kGrapheEcart, kGrapheEvolution});
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(f->PanelGraphe[size_t(k)]->isVisible()) << k;
    // With four graphs, the evolution widget, which the loop had just left in the first panel,
    // must have been moved to the fourth.
    EXPECT_EQ(f->GrapheEvolution->parentWidget(), f->PanelGraphe[3]);
    EXPECT_EQ(f->GrapheSecteur->NombreSecteurs(), NombreAxesGraphe());
    Sauver("graphes-classe-un-eleve-les-quatre");
    Montrer({classe}, {}, {kGrapheBarre, kGrapheAraignee});
    // French, maths and Latin make the three columns.
    EXPECT_EQ(f->GrapheBarre->NombreColonnes(), 3);
    Sauver("graphes-classe-une-classe-barres-radar");
}

TEST_F(EcranGraphesEcole, DeuxClassesEtTroisEleves) {
    Montrer({classe, classeB}, {}, {kGrapheBarre});
    ASSERT_GT(NombreColonnesGraphe(), 0);
    // French: 3A in the first colour, 3B in the second
    const TEnregistrementGrapheResultats* fr = ColonneGraphe(0);
    ASSERT_NE(fr, nullptr);
    // Both classes sit in the one French column as two resources, coloured by their position in
    // the selection.
    ASSERT_EQ(fr->Ressources.size(), 2u);
    EXPECT_EQ(fr->Ressources[0].Couleur, 0x00FFFFu);
    EXPECT_EQ(fr->Ressources[1].Couleur, 0x00FF00u);
    Sauver("graphes-deux-classes-barres");
    Montrer({classe}, {A, B, C}, {kGrapheBarre, kGrapheEcart});
    // One block for each pupil value. The total is summed column by column and not taken as 3 x 3,
    // because C is not in the Latin group.
    EXPECT_EQ(f->GrapheBloc->TotalBlocs(), int(ValeursElevesColonne(0).size() + ValeursElevesColonne(1).size() + ValeursElevesColonne(2).size()));
    Sauver("graphes-trois-eleves-barres-ecarts");
}

TEST_F(EcranGraphesEcole, ClasseSansNoteEtSansClasse) {
    // 3B's only mark is in T1, so in T3 the class is chosen but has no column, and the bar graph's
    // panel says so.
    Periode(3);
    // nothing marked in 3B's French in T3
    Montrer({classeB}, {}, {kGrapheBarre});
    EXPECT_EQ(f->GrapheBarre->NombreColonnes(), 0);
    EXPECT_EQ(f->GrapheBarre->PanelClient()->Caption(), TraduireCle("EcnAffResultatClasseGraphiqueAucuneNote"));
    Sauver("graphes-classe-sans-note");
    // Without a class there is no graph to carry a message, so the form's title asks for a class.
    Montrer({}, {}, {});
    EXPECT_EQ(f->LabelTitre->text(), vcl::AnsiToQString(TraduireCle("EcnAffResultatClasseGraphiqueSelectionnerClasse")));
}

} // namespace
