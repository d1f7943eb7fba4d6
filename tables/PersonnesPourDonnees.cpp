/*
 * Defines the shared people-screen callbacks, which start out with their defaults.
 */
#include "tables/PersonnesPourDonnees.h"

namespace tvl {

PersonnesPourDonnees PersonnesDonnees;

} // namespace tvl
