// Placeholder until the tab is written.
#include "schoollife/discipline/OngletSanctions.h"

namespace tvl {

void InscrirePageSanctions(int, TVueCoquille) {}
int PageSanctionsCourante() { return -1; }
void ChoisirPageSanctions(int) {}
void InscrireEcranHorsAbsences(bool (*)()) {}
void InitialiserOngletSanctions() {}
void FinaliserOngletSanctions() {}

} // namespace tvl
