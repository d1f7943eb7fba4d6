#pragma once
// The guidance printouts answer the print command while their screen is shown: the entry screen
// opens the guidance sheet, the guidance list its recap. Each takes its request from its screen here.
#include "guidance/impressions/ImpRecapOrientation.h"
#include "guidance/impressions/ImpSaisieOrientation.h"

namespace tvl {

// What the entry screen shows now: its pupils, and the pupils of the pupils panel.
DemandeImpSaisieOrientation DemandeSaisieOrientationEcran();
// What the guidance list shows now.
DemandeImpRecapOrientation DemandeRecapOrientationEcran();

bool LancerImpSaisieOrientation(bool requeteSeule);
bool LancerImpRecapOrientation(bool requeteSeule);

void InitialiserCommandesImpressionOrientation();
void FinaliserCommandesImpressionOrientation();

} // namespace tvl
