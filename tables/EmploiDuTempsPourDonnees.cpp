/*
 * Holds the one shared hook object; until replaced, its conversion answers False.
 */
#include "tables/EmploiDuTempsPourDonnees.h"

namespace tvl {

EmploiDuTempsPourDonnees EmploiDuTempsDonnees;

} // namespace tvl
