#pragma once
// How the columns of a printed results graph are cut into landscape pages: each column (a reference
// subject) takes a width across the page, from its entries and their bars, and the columns follow
// one another until the next would pass the page's 1047 units; a column wider than a page is scaled
// into a page of its own rather than left running off it.
#include <cstdint>
#include <vector>

namespace tvl {

// The graph kinds of the printout (those of the graphs view).
enum : int32_t { kPrGrapheBarres = 1, kPrGrapheAraignee = 2, kPrGrapheEcarts = 3 };

constexpr int32_t kLargeurPagePrGraphe = 1047;
constexpr int32_t kMargePagePrGraphe = 10;

// One column as the cutting reads it: the pupil values of each entry (0 for an entry standing alone).
struct ColonnePrGraphe {
    std::vector<int32_t> ElevesParEntree;
};

struct PagePrGraphe {
    int32_t Utilise = 0;
    // Per column on the page: its width and its right edge; its scale is 1 unless the column alone
    // was wider than the page and was brought into it.
    std::vector<int32_t> Largeurs;
    std::vector<int32_t> Bords;
    std::vector<double> Echelles;
    int32_t NombreColonnes() const { return int32_t(Largeurs.size()); }
};

// A column's width: bars, (20 with the level average) plus per entry (61 with the distribution)
// and 31 per bar; gaps, 51 per bar and 6.
int32_t LargeurColonnePrGraphe(int32_t genre, const ColonnePrGraphe& colonne, bool moyenneNiveau, bool repartition);

// The pages for the columns in column order; always one page at least, and one page without
// columns for the radar.
std::vector<PagePrGraphe> MettrePrGrapheEnPages(int32_t genre, const std::vector<ColonnePrGraphe>& colonnes,
                                                bool moyenneNiveau, bool repartition);

} // namespace tvl
