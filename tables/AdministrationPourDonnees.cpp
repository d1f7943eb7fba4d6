#include "tables/AdministrationPourDonnees.h"

namespace tvl {

AdministrationPourDonnees AdministrationDonnees;

} // namespace tvl
