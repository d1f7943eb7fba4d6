#pragma once
// The punishment creation dialog: one nature, optionally one reason, the request date and, by
// kind, the exclusion hour or the duration, for every pupil selected in the docked pupil panel.
#include <cstdint>
#include <vector>

namespace tvl {

// Runs the dialog for the `eleves` pupils selected in the docked pupil panel; on validation creates
// one punishment each (a duplicate exclusion is reported and skipped) and adds its row to the
// designated row table; `lignes` receives the positions of the rows added in the sort index.
// True when the dialog was validated.
bool CreerPunitionsElevesSelectionnes(uint32_t eleves, std::vector<uint32_t>& lignes);

} // namespace tvl
