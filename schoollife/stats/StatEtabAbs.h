#pragma once
// The absence statistics host's view 7: the establishment's absence figures month by month.

namespace tvl {

void InitialiserStatEtabAbs();
void FinaliserStatEtabAbs();

} // namespace tvl
