#pragma once
// The header of the base as the period model, the hour grid's labels and the holidays see it:
// the school year's dates, the marking range, the period boundaries, the first weekday of the
// grid, the open half-days, the grid values and the two label arrays of the current base.
namespace tvl {

void InitialiserCalendrierEntete();
void FinaliserCalendrierEntete();

} // namespace tvl
