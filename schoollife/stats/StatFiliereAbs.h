#pragma once
// The absence statistics host's view 8: pupils per stream absent 4 to 10 half-days and above.

namespace tvl {

void InitialiserStatFiliereAbs();
void FinaliserStatFiliereAbs();

} // namespace tvl
