/*
 * Defines the one shared hook object, which starts with its defaults.
 */
#include "tables/VieScolairePourDonnees.h"

namespace tvl {

VieScolairePourDonnees VieScolaireDonnees;

} // namespace tvl
