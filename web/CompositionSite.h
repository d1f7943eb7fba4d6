#pragma once
// The composition screens of the web spaces: which tab each audience sees (the establishment's
// spaces) and which tab each teachers' profile sees (the teachers' space).
#include <QWidget>

namespace tvl {

void AfficherCompositionSitePublication(QWidget* panneau);
void MasquerCompositionSitePublication();
void AfficherCompositionSiteProfesseurPublication(QWidget* panneau);
void MasquerCompositionSiteProfesseurPublication();

} // namespace tvl
