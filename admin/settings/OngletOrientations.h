#pragma once
// L'onglet des orientations de la fenêtre des paramètres : il accueille la page de l'orientation et
// ses trois sous-pages, que le sous-menu « ORIENTATION » ouvre aussi.

namespace tvl {

void InitialiserOngletOrientations();
void FinaliserOngletOrientations();

} // namespace tvl
