#include "tables/ImportsPourDonnees.h"

namespace tvl {

ImportsPourDonnees ImportsDonnees;

} // namespace tvl
