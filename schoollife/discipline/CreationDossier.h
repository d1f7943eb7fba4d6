#pragma once
// The pupil-file dialog: creates one file per pupil given, or shows and modifies one file.
#include <cstdint>
#include <vector>

#include "platform/vcl/Forms.h"

namespace tvl {

// `dossier` 0 creates; `debut` and `fin` bound the date when above 0 (else the school year).
vcl::TModalResult OuvrirDossier(const std::vector<uint32_t>& eleves, uint32_t dossier, double debut, double fin);
void ModifierDossierLigne();

} // namespace tvl
