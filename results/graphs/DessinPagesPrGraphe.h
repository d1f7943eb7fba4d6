#pragma once
// The detail area of a printed results graph's page drawn on a canvas, in report pixels from the
// area's top-left corner (y downwards): the bar graph on a scale of 20 points of 29 pixels, its
// blocks with their bars, distributions and class averages; the gap graph around its zero line. The
// columns are those of the class results graphs' data (DonneesGrapheClasse.h), as the page cutting
// placed them; a column brought into its page by a scale is drawn narrower by that scale.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "platform/vcl/Graphics.h"
#include "results/graphs/MiseEnPagePrGraphe.h"

namespace tvl {

constexpr int32_t kHauteurPointBarresPrGraphe = 29;
constexpr int32_t kBasBarresPrGraphe = 20 * kHauteurPointBarresPrGraphe;  // 580
constexpr int32_t kHauteurEcartsPrGraphe = 596;

// A mark's height: units x the point's height + (hundredths x the point's height) div 100; 0 for a
// value that is no number.
int32_t PixelsNotePrGraphe(TNote valeur, int32_t hauteurPoint);
// A bar at x for a value (empty for a value that is no number).
vcl::TRect RectBarrePrGraphe(int32_t x, TNote valeur, int32_t largeur = 30);
// The gap graph's point height for its count of lines.
int32_t HauteurPointEcartsPrGraphe(int32_t lignes);
// The gap bar at left g of a value against its reference around the zero line z: at least 6 pixels
// high, above the line for a value above; empty for a value that is no number.
vcl::TRect RectEcartPrGraphe(int32_t g, int32_t z, TNote valeur, TNote reference, int32_t hauteurPoint, int32_t largeur = 50);
// The radar's points: from angle t x j to t x (j + 1), t = 360 div n, the last one to 360.
std::vector<std::pair<int32_t, int32_t>> AnglesAraigneePrGraphe(int32_t points);

// What a page draws besides the data: the options of the graphs.
struct OptionsDessinPrGraphe {
    bool MoyenneNiveau = false;
    bool Repartition = false;
    bool MoyenneClasseMatiere = false;
    std::string Police = "Arial";
};

// The graph options as the graphs view keeps them, the printout's font.
OptionsDessinPrGraphe OptionsDessinPrGrapheCourantes();

// The page's columns from the column `premiere` of the data on.
void DessinerPageBarresPrGraphe(vcl::TCanvas& c, const PagePrGraphe& page, int premiere, const OptionsDessinPrGraphe& o);
void DessinerPageEcartsPrGraphe(vcl::TCanvas& c, const PagePrGraphe& page, int premiere, const OptionsDessinPrGraphe& o);

} // namespace tvl
