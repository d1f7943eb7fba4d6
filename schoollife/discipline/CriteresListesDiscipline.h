#pragma once
// The criteria the discipline lists keep between two openings: the punishment list's (by date
// asked), the scheduled punishments' (by execution date) and the sanctions list's. Each screen hands
// its own to the data layer's calls; they start over with each base and follow the natures, file
// objects and staff members created or deleted, which they name.
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

// By date asked, by execution date.
extern CriteresPunition CriteresPunitions[2];
extern CriteresSanction CriteresSanctions;

void CriteresPunitionsInitialiserTout();
void CriteresPunitionsRafraichirTout();

void InitialiserCriteresListesDiscipline();
void FinaliserCriteresListesDiscipline();

} // namespace tvl
