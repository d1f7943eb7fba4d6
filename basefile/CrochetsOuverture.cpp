#include "basefile/CrochetsOuverture.h"

namespace tvl {

void FinaliserCrochetsOuverture() { CoquilleDonnees = {}; }

} // namespace tvl
