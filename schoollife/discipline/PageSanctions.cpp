#include "schoollife/discipline/PageSanctions.h"

namespace tvl {

void InitialiserSousEcransSanctions() {}
void AfficherPageSanctions(QWidget*) {}
void RetirerPageSanctions() {}
void ChoisirSousEcranSanctions(int) {}
void ActualiserPageSanctions() {}
void DisposerPageSanctions() {}
bool PageSanctionsCreee() { return false; }
void InitialiserPageSanctions() {}
void FinaliserPageSanctions() {}

} // namespace tvl
