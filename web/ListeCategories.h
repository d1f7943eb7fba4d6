#pragma once
// The news categories beside the information items: published flag, name and picture.
#include <QWidget>

namespace tvl {

void AfficherListeCategories(QWidget* panneau);
void MasquerListeCategories();

} // namespace tvl
