#pragma once
// View 4 of the recaps host: the missed-meals recap, one row per pupil of the chosen classes and
// regimes who was absent or missed a meal, with the getters its printout calls.

namespace tvl {

void InitialiserRecapRepas();
void FinaliserRecapRepas();

} // namespace tvl
