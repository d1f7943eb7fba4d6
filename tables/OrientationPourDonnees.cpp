/*
 * Defines the shared guidance callbacks, which start out with their defaults.
 */
#include "tables/OrientationPourDonnees.h"

namespace tvl {

OrientationPourDonnees OrientationDonnees;

} // namespace tvl
