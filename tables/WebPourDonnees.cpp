#include "tables/WebPourDonnees.h"

namespace tvl {

WebPourDonnees WebDonnees;

} // namespace tvl
