#include "basefile/CrochetsOuverture.h"

namespace tvl {

CoquillePourOuverture CoquilleOuverture;

void FinaliserCrochetsOuverture() { CoquilleOuverture = {}; }

} // namespace tvl
