#include "schoollife/discipline/CreationDossier.h"

namespace tvl {

vcl::TModalResult OuvrirDossier(const std::vector<uint32_t>&, uint32_t, double, double) { return vcl::mrCancel; }
void ModifierDossierLigne() {}

} // namespace tvl
