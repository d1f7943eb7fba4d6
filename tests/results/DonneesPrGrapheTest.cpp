// The graph printout's ranks over the averages' school of the marks tests: three remembered pupils
// give three ranks of one pupil each and a fourth with nothing; the displayed classes one by one in
// name order, or compared on one rank with their names in the subtitle; the titles by mode and
// graph kind; the screen's own data built again after the printout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marks/EcoleMoyennes.h"
#include "objectdb/Traduction.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/DonneesPrGraphe.h"

namespace essai {
namespace {

// Checks how a printout is cut into ranks, counted from 1. A test sets the mode in
// ImpressionGraphe, the remembered classes or pupils in SelectionRessources and the first graph
// kind in GraphesAffiches; ConstruireDonneesPrGraphe then builds one rank into the same global
// tables the screen uses, and the title functions read the same settings. The fixture starts with
// 3A selected and a bar graph alone, and puts the printout and graph settings back afterwards.
// Because the tables are shared, the last test checks that the screen's data return.
class DonneesPrGrapheEcole : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        etat_ = ImpressionGraphe;
        affiches_ = GraphesAffiches;
        SelectionRessources.Genre = kVueRessourceClasses;
        SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
        GraphesAffiches.Types = {kGrapheBarre, 0, 0, 0};
        GraphesAffiches.Nombre = 1;
    }
    void TearDown() override {
        LibererTablesGraphe();
        ImpressionGraphe = etat_;
        GraphesAffiches = affiches_;
        EcoleDesMoyennes::TearDown();
    }
    // The number is read straight after the creation, while the new class is still the current
    // record.
    uint32_t NouvelleClasse(const char* nom) {
        EXPECT_TRUE(CreerClasse(nom));
        return NumeroCourant(UniteClasses());
    }
    static std::string Titre(uint32_t rang) {
        std::string t;
        TitrePagePrGraphe(rang, t);
        return t;
    }
    static std::string SousTitre(uint32_t rang) {
        std::string t;
        SousTitrePrGraphe(rang, t);
        return t;
    }
    EtatPrGraphe etat_;
    TGraphesAffiches affiches_;
};

TEST_F(DonneesPrGrapheEcole, TroisElevesRetenusTroisRangs) {
    // The selection is out of name order on purpose: pupils' ranks must follow the selection, C,
    // A, B.
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{C, A, B});
    ImpressionGraphe.Mode = kModePrGrapheSelectionEleves;
    ASSERT_EQ(NombreRangsPrGraphe(), 3u);
    const std::vector<uint32_t> attendus = {C, A, B};
    for (uint32_t r = 1; r <= 3; ++r) {
        EXPECT_GT(ConstruireDonneesPrGraphe(r), 0) << r;
        EXPECT_EQ(ElevesDonneesGraphe(), (std::vector<uint32_t>{attendus[r - 1]})) << "the pupil alone, rank " << r;
        // The letter follows the selection order: rank 1 gives 'A' + 2 = C, rank 2 gives 'A' + 0 =
        // A, rank 3 gives 'A' + 1 = B.
        EXPECT_EQ(Titre(r), TraduireCle("TvlPrGrapheResultatsDe") + " " + std::string(1, char('A' + (r == 1 ? 2 : r - 2))));
    }
    // A rank past the end returns 0 and also empties the tables, so the columns of rank 3 don't
    // stay behind.
    EXPECT_EQ(ConstruireDonneesPrGraphe(4), 0) << "beyond the ranks";
    EXPECT_EQ(NombreColonnesGraphe(), 0);
    EXPECT_EQ(Titre(4), "");
    EXPECT_EQ(SousTitre(4), "");
    // In this mode the subtitle appears only with Noms set, and its wording depends on the first
    // graph kind: a gap graph names the two sides it compares, other pupil against class.
    ImpressionGraphe.Noms = true;
    EXPECT_EQ(SousTitre(2), "A") << "a bar graph: the pupil";
    GraphesAffiches.Types[0] = kGrapheEcart;
    EXPECT_EQ(SousTitre(2), "A / 3A") << "a gap graph: against the first class selected";
    ImpressionGraphe.Noms = false;
    EXPECT_EQ(SousTitre(2), "");

    struct Cas {
        int32_t genre;
        const char* cle;
    } cas[] = {{kGrapheBarre, "TvlPrGrapheHistogrammeDesMoyennesEleve"},
               {kGrapheAraignee, "TvlPrGrapheProfilDeLEleve"},
               {kGrapheEcart, "TvlPrGrapheEcartDesMoyennesEleve"},
               {kGrapheEvolution, "TvlPrGrapheMoyennesDe"}};
    for (const Cas& c : cas) {
        // The title is kept in ImpressionGraphe and is not refreshed by a change of kind, so it is
        // built again for each one. It ends with a space.
        GraphesAffiches.Types[0] = c.genre;
        ConstruireTitrePrGraphe();
        EXPECT_EQ(ImpressionGraphe.Titre, TraduireCle(c.cle) + " ") << c.genre;
    }
}

TEST_F(DonneesPrGrapheEcole, ClassesUneParUneOuComparees) {
    // 3C is created before 3B, and the selection below is in neither creation nor name order, so
    // the order found can only come from sorting by name.
    const uint32_t c3c = NouvelleClasse("3C"), c3b = NouvelleClasse("3B");
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{c3c, classe, c3b});
    ImpressionGraphe.Mode = kModePrGrapheClassesAffichees;
    ASSERT_EQ(NombreRangsPrGraphe(), 3u);
    EXPECT_EQ(RangDuPrGraphe(1).Classe, classe) << "in name order";
    EXPECT_EQ(RangDuPrGraphe(2).Classe, c3b);
    EXPECT_EQ(RangDuPrGraphe(3).Classe, c3c);
    EXPECT_GT(ConstruireDonneesPrGraphe(1), 0);
    EXPECT_EQ(ClassesDonneesGraphe(), (std::vector<uint32_t>{classe}));
    EXPECT_TRUE(ElevesDonneesGraphe().empty()) << "no pupil";
    // A class without marks keeps its rank in the count; only its build gives 0. Titles depend on
    // the rank asked for and not on the last data built, as rank 3's title shows next.
    EXPECT_EQ(ConstruireDonneesPrGraphe(2), 0) << "3B has no mark";
    EXPECT_EQ(Titre(3), TraduireCle("TvlPrGrapheResultatsDeLa") + " 3C");
    ConstruireTitrePrGraphe();
    EXPECT_EQ(ImpressionGraphe.Titre, TraduireCle("TvlPrGrapheHistogrammeDesMoyennesClasse") + " ");

    ImpressionGraphe.Mode = kModePrGrapheComparaisonClasses;
    // A comparison puts every class on one rank and keeps the selection's order, 3C, 3A, 3B, where
    // the one by one mode sorted them. The subtitle lists them in that same order.
    ASSERT_EQ(NombreRangsPrGraphe(), 1u);
    EXPECT_GT(ConstruireDonneesPrGraphe(1), 0);
    EXPECT_EQ(ClassesDonneesGraphe(), (std::vector<uint32_t>{c3c, classe, c3b}));
    ConstruireTitrePrGraphe();
    // The literal is cut in two because a hexadecimal escape takes in all the hexadecimal digits
    // that follow: without the cut, the "e" after \xE9 would become part of the escape.
    EXPECT_EQ(ImpressionGraphe.Titre, TraduireCle("TvlPrGrapheMoyennesCompar\xE9"
                                                  "esDesClasses") +
                                          " ");
    EXPECT_EQ(Titre(1), TraduireCle("TvlPrGrapheComparaisonClasses"));
    EXPECT_EQ(SousTitre(1), "3C, 3A, 3B");
    EXPECT_EQ(ConstruireDonneesPrGraphe(2), 0);
}

// The screen's data, built for A in 3A, is built again as it was once the printout has built its
// own ranks.
TEST_F(DonneesPrGrapheEcole, DonneesDeLEcranRendues) {
    ConstruireDonneesGraphe({classe}, {A});
    const int colonnes = NombreColonnesGraphe();
    ASSERT_GT(colonnes, 0);
    {
        // The guard must exist before the printout builds its first rank, as it is what brings
        // back the screen's data. The inner braces end its life, so the checks after them see the
        // tables once its destructor has run.
        GardeDonneesGrapheEcran garde;
        ImpressionGraphe.Mode = kModePrGrapheComparaisonEleves;
        SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{B, C});
        EXPECT_GT(ConstruireDonneesPrGraphe(1), 0);
        EXPECT_EQ(ElevesDonneesGraphe(), (std::vector<uint32_t>{B, C}));
    }
    EXPECT_EQ(ElevesDonneesGraphe(), (std::vector<uint32_t>{A}));
    EXPECT_EQ(NombreColonnesGraphe(), colonnes);
    // The comparison mode and the selection of B and C are still set here, so there is a rank to
    // put into pages.
    ASSERT_FALSE(MettrePrGrapheEnPages().empty());
}

} // namespace
} // namespace essai
