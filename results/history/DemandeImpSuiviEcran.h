#pragma once
// What the follow-up screen shown in the results tab gives its printouts: its kind, and the rows of
// the kind's chooser (selected ones, then all), read when the print command asks. The screen
// registers it while it is open there, not in the pupil file's tab, where Ctrl+P is the pupil's.
#include "results/history/DemandeImpSuiviPluriannuel.h"

namespace tvl {

DemandeImpSuiviPluriannuel LireDemandeImpSuiviEcran();

} // namespace tvl
