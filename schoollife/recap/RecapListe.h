#pragma once
// View 2 of the recaps host: the recap list of absences and lateness, its class rows, its sort, its
// totals and the row getters that the school-life printouts call too.
#include <string>

namespace tvl {

// One class row per class of the listed pupils carrying their sums (cumulate by class).
void CumulerParClasseRecapListe();
// The sort keys of every row for a column name ("" the pupil column).
void TrierRecapListe(const std::string& colonne);

void InitialiserRecapListe();
void FinaliserRecapListe();

} // namespace tvl
