#include "basefile/EditionsPourDonnees.h"

namespace tvl {

EditionsPourDonnees EditionsDonnees;

} // namespace tvl
