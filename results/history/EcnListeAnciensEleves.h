#pragma once
// The chooser of the former-pupil kind of the multi-year follow-up: the pupils the base keeps only
// for their history, the ones selected followed, and their re-integration into the current year.
#include <cstdint>
#include <set>

class QWidget;

namespace tvl {

// Docks the chooser into the host (created once); closing docks it back and frees it.
void OuvrirListeAnciensEleves(QWidget* hote);
void FermerListeAnciensEleves();
void ConstruireListeAnciensEleves();
void DimensionnerListeAnciensEleves();
// The former pupils (records) selected, kept while the program runs; the follow-up reads it.
std::set<uint32_t>& AnciensElevesSelectionnes();

} // namespace tvl
