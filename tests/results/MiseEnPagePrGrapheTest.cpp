// The cutting of a printed graph's columns into pages: bars of 400 two to a page, a third on the
// next; the widths with and without the level average and the distribution; a gap column of 25
// bars (1281 units) alone on its page and scaled into it; the radar on one page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/graphs/MiseEnPagePrGraphe.h"

namespace essai {
namespace {

using namespace tvl;

// "w/r w/r | w/r" : each page's columns, width and right edge.
std::string DecoupePrGraphe(const std::vector<PagePrGraphe>& pages) {
    std::string s;
    for (const PagePrGraphe& p : pages) {
        if (!s.empty()) s += " | ";
        for (int32_t i = 0; i < p.NombreColonnes(); ++i)
            s += (i ? " " : "") + std::to_string(p.Largeurs[size_t(i)]) + "/" + std::to_string(p.Bords[size_t(i)]);
    }
    return s;
}

TEST(MiseEnPagePrGraphe, LargeursDesColonnes) {
    struct Cas {
        int32_t genre;
        std::vector<int32_t> eleves;
        bool niveau, repartition;
        int32_t largeur;
    } cas[] = {
        {kPrGrapheBarres, {0}, false, false, 31},
        {kPrGrapheBarres, {0}, true, false, 51},
        {kPrGrapheBarres, {0, 3}, false, true, 61 + 31 + 61 + 93},
        {kPrGrapheBarres, {2, 1}, true, true, 20 + 61 + 62 + 61 + 31},
        {kPrGrapheEcarts, {0}, false, false, 57},
        {kPrGrapheEcarts, {0, 2}, true, true, 51 * 3 + 6},
        {kPrGrapheEcarts, {25}, false, false, 1281},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LargeurColonnePrGraphe(c.genre, ColonnePrGraphe{c.eleves}, c.niveau, c.repartition), c.largeur)
            << c.genre << " " << c.eleves.size();
}

TEST(MiseEnPagePrGraphe, CoupesDesPages) {
    struct Cas {
        const char* nom;
        int32_t genre;
        std::vector<ColonnePrGraphe> colonnes;
        std::string pages;
        size_t nombre;
    } cas[] = {
        {"nothing: one empty page", kPrGrapheBarres, {}, "", 1},
        {"one bar alone", kPrGrapheBarres, {{{0}}}, "31/41", 1},
        {"three columns of 310: 10 + 3 x 310 = 940 fit", kPrGrapheBarres, {{{10}}, {{10}}, {{10}}}, "310/320 310/630 310/940", 1},
        {"a fourth would reach 1250", kPrGrapheBarres, {{{10}}, {{10}}, {{10}}, {{10}}}, "310/320 310/630 310/940 | 310/320", 2},
        {"a gap column of 25 bars alone on its page", kPrGrapheEcarts, {{{1}}, {{25}}, {{1}}}, "57/67 | 1037/1047 | 57/67", 3},
        {"the radar: one page", kPrGrapheAraignee, {{{1}}, {{2}}}, "", 1},
    };
    for (const Cas& c : cas) {
        const std::vector<PagePrGraphe> pages = MettrePrGrapheEnPages(c.genre, c.colonnes, false, false);
        EXPECT_EQ(DecoupePrGraphe(pages), c.pages) << c.nom;
        EXPECT_EQ(pages.size(), c.nombre) << c.nom;
    }
}

// Bar columns of 400 (three entries with the distribution, seven bars: 3 x 61 + 7 x 31) two to a
// page: 10 + 400 + 400 = 810, and a third would pass 1047.
TEST(MiseEnPagePrGraphe, DeuxColonnesDe400ParPage) {
    const ColonnePrGraphe colonne{{3, 3, 1}};
    ASSERT_EQ(LargeurColonnePrGraphe(kPrGrapheBarres, colonne, false, true), 400);
    const std::vector<PagePrGraphe> pages =
        MettrePrGrapheEnPages(kPrGrapheBarres, {colonne, colonne, colonne, colonne, colonne}, false, true);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].Bords, (std::vector<int32_t>{410, 810}));
    EXPECT_EQ(pages[0].Utilise, 810);
    EXPECT_EQ(DecoupePrGraphe(pages), "400/410 400/810 | 400/410 400/810 | 400/410");
}

// A gap column of 25 bars is 1281 units on a page of 1047: alone on its page, brought to the
// 1037 units beside the margin; its bars narrow by the same ratio.
TEST(MiseEnPagePrGraphe, ColonneTropLargeMiseALEchelle) {
    const std::vector<PagePrGraphe> pages = MettrePrGrapheEnPages(kPrGrapheEcarts, {{{25}}}, false, false);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Largeurs, (std::vector<int32_t>{1037}));
    EXPECT_EQ(pages[0].Bords, (std::vector<int32_t>{1047}));
    EXPECT_EQ(pages[0].Utilise, kLargeurPagePrGraphe) << "nothing past the page";
    ASSERT_EQ(pages[0].Echelles.size(), 1u);
    EXPECT_DOUBLE_EQ(pages[0].Echelles[0], 1037.0 / 1281.0);
    const std::vector<PagePrGraphe> juste = MettrePrGrapheEnPages(kPrGrapheEcarts, {{{20}}}, false, false);
    EXPECT_DOUBLE_EQ(juste[0].Echelles[0], 1.0) << "1026 units fit as they are";
}

} // namespace
} // namespace essai
