/*
 * Defines the single slot table the screens share.
 */
#include "web/ListeInfosDiversesPourSaisies.h"

namespace tvl {

// Static initialisers elsewhere may run before these defaults exist.
ListeInfosDiversesPourSaisies ListeSaisiesInfosDiverses;

} // namespace tvl
