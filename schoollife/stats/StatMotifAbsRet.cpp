#include "schoollife/stats/StatMotifAbsRet.h"

namespace tvl {

void InitialiserStatMotifAbsRet() {}
void FinaliserStatMotifAbsRet() {}

} // namespace tvl
