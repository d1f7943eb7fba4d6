#include "web/ReponsesInfosDiversesInternet.h"

namespace tvl {

void AfficherReponsesInfosDiverses(QWidget*) {}
void MasquerReponsesInfosDiverses() {}
void ActualiserReponsesInfosDiverses() {}
void ActualiserParticipationsInfosDiverses() {}
void FinaliserReponsesInfosDiversesInternet() {}

} // namespace tvl
