#include "schoollife/recap/RecapTableau.h"

namespace tvl {

void InitialiserRecapTableau() {}
void FinaliserRecapTableau() {}

} // namespace tvl
