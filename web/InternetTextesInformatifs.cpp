#include "web/PagesOptionsInternet.h"

namespace tvl {

void AfficherInternetTextesInformatifs(QWidget*) {}
void LibererInternetTextesInformatifs() {}

} // namespace tvl
