#include "controls/VieScolairePourEcrans.h"

namespace tvl {

VieScolairePourEcrans VieScolaireEcrans;

} // namespace tvl
