// Placeholder until the page is written.
#include "schoollife/discipline/PagePunitions.h"

namespace tvl {

void InitialiserVuesPunitions() {}
void AfficherPagePunitions(QWidget*) {}
void RetirerPagePunitions() {}
void SelectionnerVuePunitions(int, int32_t) {}
void ChoisirVuePunitions(int) {}
void ActualiserPagePunitions(int32_t) {}
void DisposerPagePunitions() {}
void DesactiverPagePunitions() {}
int VuePunitionsCourante() { return 0; }
bool PagePunitionsCreee() { return false; }
void InscrireVuePunitions(int, TVueCoquille) {}
QWidget* BoutonsPagePunitions() { return nullptr; }
void EmprunterBoutonsPagePunitions(QWidget*) {}
void RendreBoutonsPagePunitions() {}
void InitialiserPagePunitions() {}
void FinaliserPagePunitions() {}

} // namespace tvl
