#include "controls/PanelElevesEcrans.h"

namespace tvl {

PanelElevesPourEcrans PanelElevesEcrans;
LongSet LignesElevesSelectionnees{};

void InitialiserPanelElevesEcrans() { LongSetInitialiser(LignesElevesSelectionnees); }

void FinaliserPanelElevesEcrans() {
    PanelElevesEcrans = {};
    LongSetLiberer(LignesElevesSelectionnees);
}

} // namespace tvl
