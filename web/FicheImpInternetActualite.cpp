#include "web/FicheImpInternetActualite.h"

namespace tvl {

void OuvrirImpInternetActualite(uint32_t) {}
void InitialiserImpInternetActualite() {}
void FinaliserImpInternetActualite() {}

} // namespace tvl
