#pragma once
// The guidance settings' module: the pickers and list editors that other folders open through the
// screens' port, and the settings page.

namespace tvl {

void InitialiserParametresOrientation();
void FinaliserParametresOrientation();

} // namespace tvl
