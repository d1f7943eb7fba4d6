#include "controls/PanelElevesEcrans.h"

namespace tvl {

PanelElevesPourEcrans PanelElevesEcrans;

void FinaliserPanelElevesEcrans() { PanelElevesEcrans = {}; }

} // namespace tvl
