/*
 * Defines the shared port through which the base files serve these layers.
 */
#include "recordstore/FichierBasePourDonnees.h"

namespace tvl {

FichierBasePourDonnees FichierBaseDonnees;

} // namespace tvl
