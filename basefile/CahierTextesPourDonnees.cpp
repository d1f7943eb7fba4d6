#include "basefile/CahierTextesPourDonnees.h"

namespace tvl {

CahierTextesPourDonnees CahierTextesDonnees;

} // namespace tvl
