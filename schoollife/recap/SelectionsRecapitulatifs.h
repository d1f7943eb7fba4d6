#pragma once
// What the recap and statistics screens remember between two openings: their three criteria
// records (the recaps', the absence statistics', the lateness statistics') and the recaps' date
// range, and the recaps' two columns shown. The records start over with each base (every item
// chosen) and follow the classes, reasons, regimes, teachers and subjects created or deleted, the
// grid's days and places; the new year's base moves the dates. The counts never read them: the
// screens pass the record as a request.
#include "tables/viescolaire/SelectionsAbsences.h"

namespace tvl {

extern BlocsCriteresRecapAbsRet SelectionsAbsences;
inline CriteresRecapAbsRet& CriteresRecapitulatifs() { return SelectionsAbsences[kCriteresRecapitulatifs]; }
extern DatesRecapitulatifs DatesRecapitulatifsAbsences;

// Some absence (lateness) reason of the recaps' record is chosen and in use by an absence (a
// lateness); the recap screens recompute them at each refresh.
extern bool AfficherAbsencesRecap, AfficherRetardsRecap;
void CalculerAffichageMotifsRecap();

// The three records as a base's opening makes them, the two columns shown again.
void ReinitialiserSelectionsRecapitulatifs();

void InitialiserSelectionsRecapitulatifs();
void FinaliserSelectionsRecapitulatifs();

} // namespace tvl
