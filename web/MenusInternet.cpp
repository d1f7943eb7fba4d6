#include "web/MenusInternet.h"

namespace tvl {

void AfficherMenusInternet(QWidget*) {}
void MasquerMenusInternet() {}
void SaisirMenuInternet() {}
void SupprimerMenuInternet() {}
bool CreerMenuInternetPossible() { return false; }
bool ModifierMenuInternetPossible() { return false; }
bool SupprimerMenuInternetPossible() { return false; }
bool PeriodeMenusInternet(int&, int&, int&) { return false; }
void InitialiserMenusInternet() {}
void FinaliserMenusInternet() {}

} // namespace tvl
