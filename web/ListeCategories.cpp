#include "web/ListeCategories.h"

namespace tvl {

void AfficherListeCategories(QWidget*) {}
void MasquerListeCategories() {}

} // namespace tvl
