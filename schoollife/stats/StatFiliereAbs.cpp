#include "schoollife/stats/StatFiliereAbs.h"

namespace tvl {

void InitialiserStatFiliereAbs() {}
void FinaliserStatFiliereAbs() {}

} // namespace tvl
