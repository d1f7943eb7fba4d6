#include "web/PagesOptionsInternet.h"

namespace tvl {

void AfficherInternetAbsencesEtRetards(QWidget*) {}
void LibererInternetAbsencesEtRetards() {}
void AfficherInternetCahierDeTextes(QWidget*) {}
void LibererInternetCahierDeTextes() {}
void AfficherInternetRemplacements(QWidget*) {}
void LibererInternetRemplacements() {}
void AfficherInternetEmploiDuTemps(QWidget*) {}
void LibererInternetEmploiDuTemps() {}
void AfficherInternetGadgets(QWidget*) {}
void LibererInternetGadgets() {}
void AfficherInternetTelechargerTavelinClient(QWidget*) {}
void LibererInternetTelechargerTavelinClient() {}

} // namespace tvl
