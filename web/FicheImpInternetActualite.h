#pragma once
// The printout window of one news item, opened from the news page: five character styles set on
// the panel with a live sample, kept with the printout's options.
#include <cstdint>

namespace tvl {

// Opens the window for the item of that ident (0: none selected, the printout has no row).
void OuvrirImpInternetActualite(uint32_t ident);

void InitialiserImpInternetActualite();
void FinaliserImpInternetActualite();

} // namespace tvl
