#pragma once
// The tool bar's letter and SMS buttons while the absence mail-merge screen is shown: the launch over
// the screen's ticked rows (letters to internship masters in mode 3; SMS while the screen may send
// them), then the screen refreshed.
namespace tvl {

void InitialiserBoutonPublipostage();
void FinaliserBoutonPublipostage();

} // namespace tvl
