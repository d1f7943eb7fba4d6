#pragma once
// What the two sanction screens share: the deletion of a set of sanctions with the report of those
// the table refused, and the date of a row's sanction changed in place.
#include <cstdint>

#include "controls/VclListe.h"
#include "foundation/LongSet.h"

namespace tvl {

struct LigneSanction;

// Every sanction of the set deleted in one change bracket, each with its pupil-file element (a
// counting wait window above one); those still there afterwards are told in one message. The count
// of those refused.
uint32_t SupprimerSanctionsSignalerRefus(const LongSet& sanctions);

// The date picker over the cell, bounded by the pupil's membership within the year; the date
// brought to an open day (the calendar's message telling the move) and written to the row's
// sanction. True when the sanction took a new date.
bool ModifierDateSanctionEnPlace(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, const LigneSanction& ligne);

} // namespace tvl
