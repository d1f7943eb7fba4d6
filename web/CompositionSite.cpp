#include "web/CompositionSite.h"

namespace tvl {

void AfficherCompositionSitePublication(QWidget*) {}
void MasquerCompositionSitePublication() {}
void AfficherCompositionSiteProfesseurPublication(QWidget*) {}
void MasquerCompositionSiteProfesseurPublication() {}

} // namespace tvl
