#pragma once
// Hangs the reference, pupil and guardian readers on the timetable product's import lists, and adds
// the pupils' section of an import into the open base (data kinds 2 and 4).
namespace tvl {

// Adds the pupils' section (1) to the list of the running import.
void AjouterListeElevesVyx();

void InitialiserLecteursReferencesVyx();
void FinaliserLecteursReferencesVyx();

} // namespace tvl
