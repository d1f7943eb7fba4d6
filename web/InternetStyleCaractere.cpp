#include "web/PagesOptionsInternet.h"

namespace tvl {

void AfficherInternetStyleCaractere(QWidget*) {}
void LibererInternetStyleCaractere() {}

} // namespace tvl
