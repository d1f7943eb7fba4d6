// The guidance statistics table on the school of EcoleStatOrientation.h, counted by hand: the rows
// of both steps in display order with their counts and percentages, the decisions' fallback, a
// hidden rubrique that never splits a group, the grouping levels of a model, folding and the
// pupil level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EcoleStatOrientation.h"
#include "foundation/LongSet.h"
#include "guidance/impressions/ImpOrientationStatistique.h"
#include "tables/orientation/CascadesOrientation.h"
#include "tables/orientation/StatOrientationClasse.h"

using namespace tvl;

namespace {

struct LigneAttendue {
    int Genre;
    std::string Classe, Orientation, Eleve, Pourcentage;
};

class StatOrientationClasse : public essai::EcoleStatOrientation {
protected:
    void SetUp() override {
        essai::EcoleStatOrientation::SetUp();
        StatOrientationCourante = &stat_;
        LongSetInitialiser(eleves_);
    }
    void TearDown() override {
        LongSetLiberer(eleves_);
        essai::EcoleStatOrientation::TearDown();
    }
    void Construire(uint8_t haute, uint8_t basse, const ModeleOrientation& m) {
        LongSetVider(eleves_);
        ElevesStatOrientationClasses(classes, eleves_);
        StatOrientationConstruire(eleves_, haute, basse, m);
    }
    // The shown rows of a slot as the list reads them.
    static std::vector<LigneAttendue> Montrees(uint8_t etape) {
        std::vector<LigneAttendue> v;
        for (uint32_t n = 1; n <= StatOrientationCompterLignes(etape); ++n) {
            EXPECT_TRUE(StatOrientationAllerALaLigne(n, etape));
            const LigneStatOrientation& l = *StatOrientationLigneCourante();
            v.push_back({GenreLigneStatOrientation(l), StatOrientationTexte(kRubStatClasse),
                         StatOrientationTexte(kRubStatOrientation), StatOrientationTexte(kRubStatEleve),
                         StatOrientationTextePourcentage()});
        }
        return v;
    }
    static void Comparer(const std::vector<LigneAttendue>& attendu, const std::vector<LigneAttendue>& lu) {
        ASSERT_EQ(lu.size(), attendu.size());
        for (size_t i = 0; i < lu.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            EXPECT_EQ(lu[i].Genre, attendu[i].Genre);
            EXPECT_EQ(lu[i].Classe, attendu[i].Classe);
            EXPECT_EQ(lu[i].Orientation, attendu[i].Orientation);
            EXPECT_EQ(lu[i].Eleve, attendu[i].Eleve);
            EXPECT_EQ(lu[i].Pourcentage, attendu[i].Pourcentage);
        }
    }
    TypeStatOrientation stat_;
    LongSet eleves_{};
};

TEST_F(StatOrientationClasse, EffectiveEtDecisionCompteesALaMain) {
    // CHARLES moved to 3B: counted once, under 3B; EMMA has no entry of the steps
    LongSet e{};
    LongSetInitialiser(e);
    ElevesStatOrientationClasses(classes, e);
    EXPECT_EQ(e.Nombre, 5u);
    LongSetVider(e);
    ElevesStatOrientationClasses({classes[0]}, e);
    ASSERT_EQ(e.Nombre, 2u);
    EXPECT_EQ(e[1], albert);
    EXPECT_EQ(e[2], beatrice);
    LongSetLiberer(e);

    NiveauDetailStatOrientation = 4;
    Construire(6, 4, Modele());
    EXPECT_EQ(stat_.CodesNiveaux[0], 1u);
    EXPECT_EQ(stat_.CodesNiveaux[1], 2u);
    // with two shown rubriques the third and fourth levels group nothing
    EXPECT_EQ(stat_.CodesNiveaux[2], 14u);
    EXPECT_EQ(stat_.NiveauEleve, 0u);
    // detail rows show their own values too (the screen greys the repeated ones);
    // effective orientation: ALBERT's own, BEATRICE's definitive decision, CHARLES's council
    // decision, DAVID's own; the hidden Sexe rubrique (code 14) does not split 3A / 2GT
    Comparer({{1, "3A", "", "2", "50,0"},
              {2, "3A", "2GT", "2", "50,0"},
              {3, "3A", "2GT", "2", "50,0"},
              {4, "3A", "2GT", "ALBERT P.", ""},
              {4, "3A", "2GT", "BEATRICE P.", ""},
              {1, "3B", "", "2", "50,0"},
              {2, "3B", "2GT", "1", "25,0"},
              {3, "3B", "2GT", "1", "25,0"},
              {4, "3B", "2GT", "CHARLES P.", ""},
              {2, "3B", "CAP", "1", "25,0"},
              {3, "3B", "CAP", "1", "25,0"},
              {4, "3B", "CAP", "DAVID P.", ""}},
             Montrees(0));
    // council decision
    Comparer({{1, "3A", "", "2", "50,0"},
              {2, "3A", "2GT", "1", "25,0"},
              {3, "3A", "2GT", "1", "25,0"},
              {4, "3A", "2GT", "ALBERT P.", ""},
              {2, "3A", "CAP", "1", "25,0"},
              {3, "3A", "CAP", "1", "25,0"},
              {4, "3A", "CAP", "BEATRICE P.", ""},
              {1, "3B", "", "2", "50,0"},
              {2, "3B", "2GT", "1", "25,0"},
              {3, "3B", "2GT", "1", "25,0"},
              {4, "3B", "2GT", "CHARLES P.", ""},
              {2, "3B", "CAP", "1", "25,0"},
              {3, "3B", "CAP", "1", "25,0"},
              {4, "3B", "CAP", "DAVID P.", ""}},
             Montrees(1));
    // the level-1 percentages add up to 100
    float somme = 0;
    StatOrientationParcourir(
        [&](const LigneStatOrientation& l) {
            somme += l.Pourcentage;
            return false;
        },
        0, false, 1);
    EXPECT_FLOAT_EQ(somme, 100.0f);
    // the detail rows keep every value, the grouping ones as keys, the others 50000
    int details = 0;
    StatOrientationParcourir(
        [&](const LigneStatOrientation& l) {
            ++details;
            EXPECT_EQ(l.Cles[2], kCleStatOrientationSansValeur);
            EXPECT_EQ(l.Cles[3], kCleStatOrientationSansValeur);
            EXPECT_EQ(l.Valeurs[kRubStatSexe], l.Valeurs[kRubStatEleve] == 0 ? 0u : l.Valeurs[kRubStatSexe]);
            EXPECT_NE(l.Valeurs[kRubStatNiveau], 0u);
            return false;
        },
        1, true, 4);
    EXPECT_EQ(details, 4);
}

TEST_F(StatOrientationClasse, ReplisDesDecisions) {
    // the definitive decision falls back on the council decision; the first-step requests count
    // the wish 1 only
    NiveauDetailStatOrientation = 4;
    Construire(5, 1, Modele());
    std::vector<std::string> noms;
    StatOrientationParcourir(
        [&](const LigneStatOrientation& l) {
            noms.push_back(TexteRubriqueStatOrientation(l, kRubStatEleve) + " " +
                           TexteRubriqueStatOrientation(l, kRubStatOrientation));
            return false;
        },
        0, false, 4);
    // ALBERT's decision 2GT, BEATRICE's definitive 2GT, CHARLES's decision 2GT, DAVID's decision CAP
    EXPECT_EQ(noms, (std::vector<std::string>{"ALBERT P. 2GT", "BEATRICE P. 2GT", "CHARLES P. 2GT", "DAVID P. CAP"}));
    std::vector<std::string> orientations;
    StatOrientationParcourir(
        [&](const LigneStatOrientation& l) {
            orientations.push_back(TexteRubriqueStatOrientation(l, kRubStatClasse) + "/" +
                                   TexteRubriqueStatOrientation(l, kRubStatOrientation) + ":" +
                                   std::to_string(l.Nombre));
            return false;
        },
        0, false, 2);
    EXPECT_EQ(orientations, (std::vector<std::string>{"3A/2GT:2", "3B/2GT:1", "3B/CAP:1"}));
    std::vector<std::string> demandes;
    StatOrientationParcourir(
        [&](const LigneStatOrientation& l) {
            demandes.push_back(TexteRubriqueStatOrientation(l, kRubStatOrientation) + ":" + std::to_string(l.Nombre));
            return false;
        },
        1, false, 2);
    EXPECT_EQ(demandes, (std::vector<std::string>{"2GT:1"}));
    // a step nobody has gives no row
    Construire(3, 0, Modele());
    EXPECT_EQ(StatOrientationCompterLignes(0), 0u);
    EXPECT_FALSE(StatOrientationAllerPremiereVisible(0));
    EXPECT_EQ(StatOrientationCompterLignes(1), 0u);
}

TEST_F(StatOrientationClasse, NiveauxDeRegroupementDuModele) {
    struct Cas {
        const char* Quoi;
        std::vector<std::pair<int, uint32_t>> Montrees; // rubrique, order code
        uint32_t Codes[4];
        uint32_t Eleve;
    };
    const std::vector<Cas> cas = {
        {"two shown", {{1, 1}, {3, 2}}, {1, 2, 14, 14}, 0},
        {"five shown, the fifth not grouped", {{0, 5}, {1, 1}, {3, 3}, {6, 2}, {8, 9}}, {1, 2, 3, 5}, 0},
        {"codes 14 and 15 never group", {{13, 14}, {14, 15}, {2, 6}}, {6, 14, 14, 14}, 0},
        {"pupil first", {{5, 1}, {3, 2}}, {1, 2, 14, 14}, 1},
        {"pupil second", {{1, 1}, {5, 2}}, {1, 2, 14, 14}, 2},
        {"pupil fourth: no pupil level", {{0, 1}, {1, 2}, {3, 3}, {5, 4}}, {1, 2, 3, 4}, 0},
        {"nothing shown", {}, {14, 14, 14, 14}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        ModeleOrientation m{};
        ModelesOrientationInitialiserValeurs(m);
        for (int r = 0; r < kNombreRubriquesOrientation; ++r)
            m.Visibles[r] = 0;
        // codes kept distinct: a shown rubrique's code swaps with the rubrique holding it
        for (auto [r, code] : c.Montrees) {
            for (int autre = 0; autre < kNombreRubriquesOrientation; ++autre)
                if (m.Ordres[autre] == code)
                    m.Ordres[autre] = m.Ordres[r];
            m.Ordres[r] = code;
            m.Visibles[r] = 1;
        }
        uint32_t codes[4];
        uint32_t eleve = 9;
        NiveauxStatOrientation(m, codes, eleve);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(codes[n], c.Codes[n]) << "level " << n + 1;
        EXPECT_EQ(eleve, c.Eleve);
    }
    // a hidden pupil rubrique that holds a code of an empty level fills none
    ModeleOrientation m = Modele();
    m.Ordres[kRubStatEleve] = 14;
    m.Ordres[kRubStatSexe] = 6;
    uint32_t codes[4], eleve = 9;
    NiveauxStatOrientation(m, codes, eleve);
    EXPECT_EQ(eleve, 0u);
}

TEST_F(StatOrientationClasse, DeplierEtReplier) {
    NiveauDetailStatOrientation = 1;
    Construire(6, 4, Modele());
    ASSERT_EQ(StatOrientationCompterLignes(0), 2u);
    ASSERT_EQ(StatOrientationCompterLignes(1), 2u);
    // opening 3B in the upper list shows its two orientations and leaves the lower list alone
    ASSERT_TRUE(StatOrientationAllerALaLigne(2, 0));
    StatOrientationBasculer();
    Comparer({{1, "3A", "", "2", "50,0"},
              {1, "3B", "", "2", "50,0"},
              {2, "3B", "2GT", "1", "25,0"},
              {2, "3B", "CAP", "1", "25,0"}},
             Montrees(0));
    EXPECT_EQ(StatOrientationCompterLignes(1), 2u);
    // the current row stayed on 3B's subtotal; opening 3B / CAP shows its level-3 row
    EXPECT_EQ(StatOrientationTexte(kRubStatClasse), "3B");
    ASSERT_TRUE(StatOrientationAllerALaLigne(4, 0));
    StatOrientationBasculer();
    EXPECT_EQ(StatOrientationCompterLignes(0), 5u);
    // a detail row does nothing; closing 3B closes the whole group
    ASSERT_TRUE(StatOrientationAllerALaLigne(2, 0));
    StatOrientationBasculer();
    EXPECT_EQ(StatOrientationCompterLignes(0), 2u);
    // the walk of the shown rows covers what the list shows, the whole walk the slot
    int montrees = 0, toutes = 0;
    StatOrientationParcourir([&](const LigneStatOrientation&) { return ++montrees, false; }, 0, true, 0);
    StatOrientationParcourir([&](const LigneStatOrientation&) { return ++toutes, false; }, 0, false, 0);
    EXPECT_EQ(montrees, 2);
    EXPECT_EQ(toutes, 12);
    // saved and restored position
    ASSERT_TRUE(StatOrientationAllerALaLigne(1, 1));
    StatOrientationSauverPosition();
    ASSERT_TRUE(StatOrientationAllerALaLigne(2, 0));
    StatOrientationRestaurerPosition();
    EXPECT_EQ(StatOrientationLigneCourante()->Etape, 1);
}

TEST_F(StatOrientationClasse, EleveEnTeteSeulesLesLignesDeDetail) {
    ModeleOrientation m = Modele();
    m.Visibles[kRubStatEleve] = 1;
    std::swap(m.Ordres[kRubStatEleve], m.Ordres[kRubStatClasse]);
    NiveauDetailStatOrientation = 1;
    Construire(4, 0, m);
    EXPECT_EQ(stat_.NiveauEleve, 1u);
    EXPECT_EQ(NiveauDetailStatOrientation, 4);
    const std::vector<LigneAttendue> lu = Montrees(0);
    ASSERT_EQ(lu.size(), 4u);
    for (const LigneAttendue& l : lu)
        EXPECT_EQ(l.Genre, 4);
    EXPECT_EQ(lu[0].Eleve, "ALBERT P.");
    EXPECT_EQ(lu[0].Classe, "3A");
    EXPECT_EQ(lu[2].Classe, "3B");
    // pupil second: the level-2 subtotals are hidden, opening a class shows its pupils
    m = Modele();
    m.Visibles[kRubStatEleve] = 1;
    std::swap(m.Ordres[kRubStatEleve], m.Ordres[kRubStatOrientation]);
    NiveauDetailStatOrientation = 1;
    Construire(4, 0, m);
    EXPECT_EQ(stat_.NiveauEleve, 2u);
    ASSERT_EQ(StatOrientationCompterLignes(0), 2u);
    ASSERT_TRUE(StatOrientationAllerALaLigne(1, 0));
    StatOrientationBasculer();
    const std::vector<LigneAttendue> ouverte = Montrees(0);
    ASSERT_EQ(ouverte.size(), 4u);
    EXPECT_EQ(ouverte[1].Genre, 4);
    EXPECT_EQ(ouverte[1].Eleve, "ALBERT P.");
    EXPECT_EQ(ouverte[2].Eleve, "BEATRICE P.");
}

TEST(PersonnalisationStatOrientation, RenumerotationParDeplacements) {
    // each move as the dialog makes it: an arrow reorders the shown list then renumbers, a move
    // between the lists only sets the flags
    enum Quoi { Haut, Bas, Montrer, Cacher };
    struct Deplacement {
        const char* Nom;
        Quoi Action;
        uint32_t Rubrique;
        std::vector<uint32_t> Montrees;                   // the shown list after the move
        std::vector<std::pair<uint32_t, uint32_t>> Codes; // rubrique, order code after the move
        std::vector<uint32_t> Rouverture;                 // the shown list when the dialog reopens
    };
    ModeleOrientation m{};
    ModelesOrientationInitialiserValeurs(m);
    for (int r = 0; r < kNombreRubriquesOrientation; ++r)
        m.Visibles[r] = r == 0 || r == 1 || r == 3;
    std::vector<uint32_t> montrees, cachees;
    ListesPersonnalisationStatOrientation(m, montrees, cachees);
    ASSERT_EQ(montrees, (std::vector<uint32_t>{0, 1, 3}));
    ASSERT_EQ(cachees.size(), 12u);
    const std::vector<Deplacement> deplacements = {
        {"Niveau down", Bas, 0, {1, 0, 3}, {{1, 1}, {0, 2}, {3, 3}, {2, 4}, {4, 5}, {14, 15}}, {1, 0, 3}},
        {"Eleve shown, keeps its code", Montrer, 5, {1, 0, 3, 5}, {{5, 6}, {2, 4}, {4, 5}}, {1, 0, 3, 5}},
        {"Eleve up", Haut, 5, {1, 0, 5, 3}, {{1, 1}, {0, 2}, {5, 3}, {3, 4}, {2, 5}, {4, 6}, {6, 7}}, {1, 0, 5, 3}},
        {"Niveau hidden, keeps its code", Cacher, 0, {1, 5, 3}, {{0, 2}, {1, 1}, {5, 3}}, {1, 5, 3}},
        {"Niveau shown again: listed at its end, reopened at its code's place",
         Montrer, 0, {1, 5, 3, 0}, {{0, 2}}, {1, 0, 5, 3}},
        {"the last one up renumbers in list order", Haut, 0, {1, 5, 0, 3}, {{1, 1}, {5, 2}, {0, 3}, {3, 4}, {2, 5}},
         {1, 5, 0, 3}},
        {"the first one down", Bas, 1, {5, 1, 0, 3}, {{5, 1}, {1, 2}, {0, 3}, {3, 4}}, {5, 1, 0, 3}},
    };
    for (const Deplacement& d : deplacements) {
        SCOPED_TRACE(d.Nom);
        const auto ici = std::find(montrees.begin(), montrees.end(), d.Rubrique);
        switch (d.Action) {
        case Haut:
            ASSERT_NE(ici, montrees.begin());
            std::iter_swap(ici, ici - 1);
            RenumeroterPersonnalisationStatOrientation(m, montrees);
            break;
        case Bas:
            ASSERT_NE(ici + 1, montrees.end());
            std::iter_swap(ici, ici + 1);
            RenumeroterPersonnalisationStatOrientation(m, montrees);
            break;
        case Montrer:
            montrees.push_back(d.Rubrique);
            VisiblesPersonnalisationStatOrientation(m, montrees);
            break;
        case Cacher:
            montrees.erase(ici);
            VisiblesPersonnalisationStatOrientation(m, montrees);
            break;
        }
        EXPECT_EQ(montrees, d.Montrees);
        for (auto [r, code] : d.Codes)
            EXPECT_EQ(m.Ordres[r], code) << "rubrique " << r;
        // the codes stay the distinct values 1 to 15
        std::vector<uint32_t> codes(m.Ordres, m.Ordres + kNombreRubriquesOrientation);
        std::sort(codes.begin(), codes.end());
        for (uint32_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(codes[i], i + 1);
        std::vector<uint32_t> rouvertes, cacheesRouvertes;
        ListesPersonnalisationStatOrientation(m, rouvertes, cacheesRouvertes);
        EXPECT_EQ(rouvertes, d.Rouverture);
        EXPECT_TRUE(std::is_sorted(cacheesRouvertes.begin(), cacheesRouvertes.end()));
        EXPECT_EQ(rouvertes.size() + cacheesRouvertes.size(), 15u);
    }
}

TEST_F(StatOrientationClasse, EnregistrementDisparuValeurVideClasseeEnDernier) {
    // CAP deleted meanwhile: the entries that name it have an empty orientation, grouped after 2GT
    ASSERT_TRUE(StockageAllerAuRecord(UniteOrientations().Table(), cap));
    OrientationsSupprimer();
    NiveauDetailStatOrientation = 2;
    Construire(4, 0, Modele());
    std::vector<std::string> groupes;
    StatOrientationParcourir(
        [&](const LigneStatOrientation& l) {
            groupes.push_back(TexteRubriqueStatOrientation(l, kRubStatClasse) + "/" +
                              TexteRubriqueStatOrientation(l, kRubStatOrientation) + ":" + std::to_string(l.Nombre));
            if (TexteRubriqueStatOrientation(l, kRubStatOrientation).empty()) {
                EXPECT_EQ(l.Cles[1], kCleStatOrientationSansValeur);
            }
            return false;
        },
        0, true, 2);
    EXPECT_EQ(groupes, (std::vector<std::string>{"3A/2GT:1", "3A/:1", "3B/2GT:1", "3B/:1"}));
}

TEST(ImpressionStatOrientation, ColonnesEtLargeurs) {
    ModeleOrientation m{};
    ModelesOrientationInitialiserValeurs(m);
    for (int r = 0; r < kNombreRubriquesOrientation; ++r)
        m.Visibles[r] = 0;
    m.Visibles[kRubStatClasse] = m.Visibles[kRubStatOrientation] = 1;
    std::swap(m.Ordres[kRubStatClasse], m.Ordres[kRubStatOrientation]);
    double k = 0;
    // in order-code order, then the percentage; together the printable width
    std::vector<ColonneImpOrientationStatistique> c = ColonnesImpOrientationStatistique(m, 2670, k);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].Rubrique, int(kRubStatOrientation));
    EXPECT_EQ(c[1].Rubrique, int(kRubStatClasse));
    EXPECT_EQ(c[2].Rubrique, -1);
    EXPECT_DOUBLE_EQ(k, 2670.0 / (120 + 80 + 70));
    EXPECT_DOUBLE_EQ(c[0].Largeur + c[1].Largeur + c[2].Largeur, 2670.0);
    // the origin shown prints no column but counts: a strip is left on the right
    m.Visibles[kRubStatOrigine] = 1;
    c = ColonnesImpOrientationStatistique(m, 2670, k);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_DOUBLE_EQ(k, 2670.0 / (120 + 80 + 60 + 70));
    EXPECT_LT(c[0].Largeur + c[1].Largeur + c[2].Largeur, 2670.0);
    // nothing shown: the percentage alone, the whole width
    for (int r = 0; r < kNombreRubriquesOrientation; ++r)
        m.Visibles[r] = 0;
    c = ColonnesImpOrientationStatistique(m, 2670, k);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].Largeur, 2670.0);
}

} // namespace
