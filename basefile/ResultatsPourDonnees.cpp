/*
 * Defines the single shared ResultatsDonnees, which starts with its header's default callbacks.
 */
#include "basefile/ResultatsPourDonnees.h"

namespace tvl {

ResultatsPourDonnees ResultatsDonnees;

} // namespace tvl
