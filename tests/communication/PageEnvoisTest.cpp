// The rows of the pages of what was sent, by level: the level modes, and a group row folded and
// unfolded again without opening what was folded inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "communication/archive/PageEnvois.h"

namespace tvl {
namespace {

struct Rangee {
    int32_t Niveau = 3;
    uint8_t Visible = 1, Deplie = 1;
};

// Two classes, their pupils, their letters (level 3).
std::vector<Rangee> Arbre() { return {{1}, {2}, {3}, {3}, {2}, {3}, {1}, {2}, {3}}; }

std::string Visibles(const std::vector<Rangee>& lignes) {
    std::string v;
    for (const Rangee& l : lignes) v += l.Visible ? char('0' + l.Niveau) : '.';
    return v;
}

TEST(PageEnvois, ModesDeNiveau) {
    struct Cas {
        int Niveau;
        const char* Visibles;
        const char* Deplies;
    };
    for (const Cas& c : {Cas{0, "..33.3..3", "111111111"}, Cas{1, "1.....1..", "000000000"}, Cas{2, "12..2.12.", "100000100"},
                         Cas{3, "123323123", "110010110"}}) {
        std::vector<Rangee> lignes = Arbre();
        PoserNiveauEnvois(lignes, c.Niveau, [](const Rangee& l) { return l.Niveau == 3; });
        std::string deplies;
        for (const Rangee& l : lignes) deplies += char('0' + l.Deplie);
        EXPECT_EQ(Visibles(lignes), c.Visibles) << c.Niveau;
        EXPECT_EQ(deplies, c.Deplies) << c.Niveau;
        EXPECT_EQ(IndicesVisiblesEnvois(lignes).size(), std::string(c.Visibles).size() - std::count(c.Visibles, c.Visibles + 9, '.'));
    }
}

TEST(PageEnvois, LeDepliageGardeCeQuiEstPlieDessous) {
    std::vector<Rangee> lignes = Arbre();
    PoserNiveauEnvois(lignes, 3, [](const Rangee& l) { return l.Niveau == 3; });
    struct Pas {
        size_t Rangee;
        const char* Visibles;
    };
    // the first pupil folded, then his class, then his class again: his letters stay folded
    for (const Pas& p : {Pas{1, "12..23123"}, Pas{0, "1.....123"}, Pas{0, "12..23123"}, Pas{1, "123323123"}, Pas{6, "1233231.."}}) {
        BasculerDepliageEnvois(lignes, p.Rangee, 3);
        EXPECT_EQ(Visibles(lignes), p.Visibles) << p.Rangee;
    }
    // the list's rows: the fixed row first, none past the last
    const std::vector<size_t> visibles = IndicesVisiblesEnvois(lignes);
    EXPECT_EQ(LigneDeRangeeEnvois(lignes, visibles, 0, 1), nullptr);
    EXPECT_EQ(LigneDeRangeeEnvois(lignes, visibles, 1, 1), &lignes[0]);
    EXPECT_EQ(LigneDeRangeeEnvois(lignes, visibles, int(visibles.size()), 1), &lignes[visibles.back()]);
    EXPECT_EQ(LigneDeRangeeEnvois(lignes, visibles, int(visibles.size()) + 1, 1), nullptr);
}

// The group rows' colours by their level, the letters' (level 3) and the SMS' (level 4) white.
TEST(PageEnvois, CouleursDesRangees) {
    struct Cas {
        int32_t Niveau, Feuille;
        bool Choisie;
        vcl::TColor Fond, Encre;
    };
    for (const Cas& c : {Cas{1, 3, false, 8404992, vcl::clWhite}, Cas{2, 3, false, 12304256, vcl::clBlack}, Cas{3, 3, false, vcl::clWhite, vcl::clBlack},
                         Cas{3, 4, false, 16777153, vcl::clBlack}, Cas{4, 4, false, vcl::clWhite, vcl::clBlack},
                         Cas{1, 4, true, vcl::clHighlight, vcl::clWhite}, Cas{4, 4, true, vcl::clHighlight, vcl::clWhite}}) {
        vcl::TColor fond = 0, encre = 0;
        CouleursLigneEnvois(c.Niveau, c.Feuille, c.Choisie, fond, encre);
        EXPECT_EQ(fond, c.Fond) << c.Niveau << "/" << c.Feuille;
        EXPECT_EQ(encre, c.Encre) << c.Niveau << "/" << c.Feuille;
    }
}

} // namespace
} // namespace tvl
