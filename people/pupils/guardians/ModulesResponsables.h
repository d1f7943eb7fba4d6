#pragma once
// Le départ et la fin des écrans des responsables : l'onglet de la fiche de l'élève, la liste des
// responsables (sous-vue de ressources 6) et l'écran des données des responsables.
namespace tvl {

void InitialiserEcransResponsables();
void FinaliserEcransResponsables();

} // namespace tvl
