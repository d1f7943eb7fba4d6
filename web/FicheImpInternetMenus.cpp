#include "web/FicheImpInternetMenus.h"

namespace tvl {

void InitialiserImpInternetMenus() {}
void FinaliserImpInternetMenus() {}

} // namespace tvl
