#include "schoollife/stats/StatClasseAbsRet.h"

namespace tvl {

void InitialiserStatClasseAbsRet() {}
void FinaliserStatClasseAbsRet() {}

} // namespace tvl
