#pragma once
// What the recap and statistics screens remember between two openings: their three criteria
// records (the recaps', the absence statistics', the lateness statistics') and the recaps' date
// range, given to the data layer at the start so that it keeps them in step with the base; and the
// recaps' two columns shown. The counts never read them: the screens pass the record as a request.
#include "tables/viescolaire/SelectionsAbsences.h"

namespace tvl {

extern BlocsCriteresRecapAbsRet SelectionsAbsences;
inline CriteresRecapAbsRet& CriteresRecapitulatifs() { return SelectionsAbsences[kCriteresRecapitulatifs]; }
extern DatesRecapitulatifs DatesRecapitulatifsAbsences;

// Some absence (lateness) reason of the recaps' record is chosen and in use by an absence (a
// lateness); the recap screens recompute them at each refresh.
extern bool AfficherAbsencesRecap, AfficherRetardsRecap;
void CalculerAffichageMotifsRecap();

void InitialiserSelectionsRecapitulatifs();
void FinaliserSelectionsRecapitulatifs();

} // namespace tvl
