#pragma once
// L'onglet des sanctions de la fenêtre des paramètres : il accueille les réglages des dossiers de
// vie scolaire, des punitions et des sanctions que construit la vie scolaire.

namespace tvl {

void InitialiserOngletDossiers();
void FinaliserOngletDossiers();

} // namespace tvl
