#pragma once
// View 3 of the recaps host: the table of absences and lateness by day, one row per pupil, one
// column per worked day split into a morning and an afternoon half, with the totals around it and
// the getters the school-life printout of the table calls.

namespace tvl {

void InitialiserRecapTableau();
void FinaliserRecapTableau();

} // namespace tvl
