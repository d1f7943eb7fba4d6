#pragma once
// The window of the canteen menus printout: the month or the week chosen, its options, preview and print.
namespace tvl {

void InitialiserImpInternetMenus();
void FinaliserImpInternetMenus();

} // namespace tvl
