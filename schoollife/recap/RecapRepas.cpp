#include "schoollife/recap/RecapRepas.h"

namespace tvl {

void InitialiserRecapRepas() {}
void FinaliserRecapRepas() {}

} // namespace tvl
