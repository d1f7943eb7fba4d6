#pragma once
// The absences, lateness and exemptions of another base brought into the open one: the other base
// is read whole into a spare slot, away from the open base, then its records are applied in one
// change (pupils found by identity, reasons by label); a failure half-way brings every table back.
// A base that another station holds is read through a ".sav" copy made beside it.
#include <string>

namespace tvl {

// Imports from the whole-base file at path; False when nothing was imported (a message said why).
bool ImporterAbsencesDUneBase(const std::string& chemin);
// The same for a base in use: a ".sav" copy of it is written in its folder, then imported.
bool ImporterAbsencesDUneBaseOccupee(const std::string& chemin);
// The base chosen in the file menu's command: imported from it, or from its copy when it is in use
// or when some of its table files are missing and the user goes on.
bool ImporterAbsencesAutreBaseChoisie(const std::string& chemin);
// The file menu's command: asks for the base, then imports from it or from its copy.
void CommandeImporterAbsencesAutreBase();
// An administrator, base open in modification.
bool ImportAbsencesAutreBaseAutorise();

void InitialiserImportAbsencesAutreBase();
void FinaliserImportAbsencesAutreBase();

} // namespace tvl
