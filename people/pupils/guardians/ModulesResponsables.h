#pragma once
// Le départ et la fin des écrans des responsables : l'onglet de la fiche de l'élève et la liste des
// responsables (sous-vue de ressources 6).
namespace tvl {

void InitialiserEcransResponsables();
void FinaliserEcransResponsables();

} // namespace tvl
