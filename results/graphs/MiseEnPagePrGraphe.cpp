/*
 * Computes the width of each column of a printed results graph and cuts the columns, in order,
 * into pages. MettrePrGrapheEnPages asks LargeurColonnePrGraphe for each width and fills the last
 * page until the next column would pass its edge.
 */
#include "results/graphs/MiseEnPagePrGraphe.h"

#include <algorithm>

namespace tvl {

int32_t LargeurColonnePrGraphe(int32_t genre, const ColonnePrGraphe& colonne, bool moyenneNiveau, bool repartition) {
    int32_t barres = 0;
    // An entry without pupils still takes one bar. Entries {3, 0} make 4 bars: 51 * 4 + 6 = 210
    // for gaps, and 20 + (61 + 93) + (61 + 31) = 266 for bars with both options.
    for (int32_t n : colonne.ElevesParEntree) barres += std::max<int32_t>(1, n);
    if (genre == kPrGrapheEcarts) return 51 * barres + 6;
    int32_t largeur = moyenneNiveau ? 20 : 0;
    for (int32_t n : colonne.ElevesParEntree) largeur += (repartition ? 61 : 0) + 31 * std::max<int32_t>(1, n);
    return largeur;
}

std::vector<PagePrGraphe> MettrePrGrapheEnPages(int32_t genre, const std::vector<ColonnePrGraphe>& colonnes,
                                                bool moyenneNiveau, bool repartition) {
    std::vector<PagePrGraphe> pages(1);
    if (genre != kPrGrapheBarres && genre != kPrGrapheEcarts) return pages;
    for (const ColonnePrGraphe& colonne : colonnes) {
        const int32_t largeur = LargeurColonnePrGraphe(genre, colonne, moyenneNiveau, repartition);
        // A column ending exactly at 1047 still fits. The page is added before p is taken, as
        // emplace_back can invalidate references.
        if (pages.back().NombreColonnes() > 0 && pages.back().Utilise + largeur > kLargeurPagePrGraphe) pages.emplace_back();
        PagePrGraphe& p = pages.back();
        if (p.NombreColonnes() == 0) {
            // Alone on its page, a column wider than the page is brought into it: its bars narrow
            // in proportion, none of them is cut off at the page's edge.
            const int32_t place = kLargeurPagePrGraphe - kMargePagePrGraphe;
            // A width of 2074 is set at 1037 with scale 0.5, which fills the page to 1047.
            const int32_t posee = std::min(largeur, place);
            p.Largeurs.push_back(posee);
            p.Bords.push_back(posee + kMargePagePrGraphe);
            p.Echelles.push_back(largeur > place ? double(place) / double(largeur) : 1.0);
            p.Utilise = posee + kMargePagePrGraphe;
        } else {
            p.Largeurs.push_back(largeur);
            p.Bords.push_back(p.Utilise + largeur);
            p.Echelles.push_back(1.0);
            p.Utilise += largeur;
        }
    }
    return pages;
}

} // namespace tvl
