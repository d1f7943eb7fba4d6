#pragma once
// The results' share of the multi-year history that the data layers ask for: the previous year's
// import offered and run, and the year's averages archived by the new year's cleaning.
namespace tvl {

void InitialiserHistoriqueResultats();
void FinaliserHistoriqueResultats();

} // namespace tvl
