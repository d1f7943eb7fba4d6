#include "schoollife/stats/StatEtabAbs.h"

namespace tvl {

void InitialiserStatEtabAbs() {}
void FinaliserStatEtabAbs() {}

} // namespace tvl
