/*
 * Holds the one shared set of hooks, starting from the defaults.
 */
#include "recordstore/TablesPourDonnees.h"

namespace tvl {

TablesPourDonnees TablesDonnees;

} // namespace tvl
