/*
 * Holds the single set of hooks, each starting with its default answer.
 */
#include "tables/ResultatsPourDonnees.h"

namespace tvl {

ResultatsPourDonnees ResultatsDonnees;

} // namespace tvl
