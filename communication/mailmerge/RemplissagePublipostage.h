#pragma once
// What the absence mail-merge screen fills its rows with: the letters' criteria of the school-life
// state and the mail-merge pupil criteria, handed to the rows model as one request.
#include "tables/communication/LignesPublipostage.h"

namespace tvl {

// The pupils table's current pupil passes the mail-merge pupil criteria: the count filter first,
// when on, counting with the letters' criteria given, then the membership, regime and minors tests.
bool EleveSatisfaitCriteresPublipostage(const CriteresCourrier& absences, const CriteresCourrier& retards);
// The request of the screen's state: copies of its two criteria records and the pupil filter above.
DemandeLignesPublipostage DemandeLignesPublipostageEcran();
// The rows again for the current mode, from the screen's state.
void PublipostageRemplir();

} // namespace tvl
