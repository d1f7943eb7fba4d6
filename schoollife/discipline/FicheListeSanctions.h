#pragma once
// The sanction list (sub-screen 2 of the sanctions page): every sanction of the pupils of the chosen
// classes dated in a period, narrowed by deciders and natures, edited in place and in the entry
// window.
#include <cstdint>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

void AfficherListeSanctions(QWidget* hote);
void MasquerListeSanctions();
void ActualiserListeSanctions();
void DisposerListeSanctions();
bool ListeSanctionsAffichee();
// The "select all" command: every row, then the selection handler.
void SelectionnerToutesSanctionsListe();
// Empties the set and adds the sanction of every selected row; true when some row is.
bool SanctionsSelectionneesListe(LongSet& ensemble);
// The same numbers appended in the selected rows' order, unsorted.
bool SanctionsSelectionneesDansOrdreListe(LongSet& ensemble);
// After the entry window changed them: each sanction's row rebuilt and selected, the entry window
// refreshed, the rows laid out again without rebuilding.
void RechargerSanctionsListe(const LongSet& sanctions);

void InitialiserListeSanctions();
void FinaliserListeSanctions();

} // namespace tvl
