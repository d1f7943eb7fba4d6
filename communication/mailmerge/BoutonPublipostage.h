#pragma once
// The tool bar's letter button while the absence mail-merge screen is shown: the launch over the
// screen's ticked rows (to internship masters in mode 3), then the screen refreshed.
namespace tvl {

void InitialiserBoutonPublipostage();
void FinaliserBoutonPublipostage();

} // namespace tvl
