#pragma once
// The evolution curves, the pupil's school-life summary and the photo window plugged into the class
// results graphs view, from this module's start; taken off at its end.
namespace tvl {

void InitialiserBranchementsFenetresGraphes();
void FinaliserBranchementsFenetresGraphes();

} // namespace tvl
