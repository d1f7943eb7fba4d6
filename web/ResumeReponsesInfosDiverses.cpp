#include "web/ResumeReponsesInfosDiverses.h"

namespace tvl {

void AfficherReponsesInformationsDiverses(QWidget*) {}
void MasquerReponsesInformationsDiverses() {}
void ActualiserReponsesInformationsDiverses(bool) {}
void ActualiserTexteReponses() {}
void FinaliserResumeReponsesInfosDiverses() {}

} // namespace tvl
