#pragma once
// The statistics page of a web space's use, laid out with the drawing objects: the tables of the
// page prepared once per build, then every element of the audience's page added to the live
// document, whose Construire the caller then runs. The figures come from the tables folder.
#include <cstdint>

#include "tables/web/TvlStatsConnexionInternet.h"

namespace tvl {

// Rebuilds the pages of the spaces and the month names, colours and page names of the page.
void PreparerStatistiques();
// The tables the last preparation made.
const TablesStatistiques& TablesStatistiquesPreparees();
// Adds every element of the audience's page to the live document (none: nothing); false when the
// document refused one.
bool ConstruireStatistiques(uint8_t public_, TDateTime aujourdhui = Maintenant());

} // namespace tvl
