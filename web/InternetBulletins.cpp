#include "web/PagesOptionsInternet.h"

namespace tvl {

void AfficherInternetBulletins(QWidget*) {}
void LibererInternetBulletins() {}
void AfficherInternetSaisieOrientations(QWidget*) {}
void LibererInternetSaisieOrientations() {}

} // namespace tvl
