#pragma once
// Les commandes des menus sur les personnes choisies dans les listes : les identifiants Internet
// et les mots de passe aléatoires des élèves, la suppression des photos, la génération des
// fichiers de notes des professeurs (le professeur connecté, la sélection, les extraits, tous, une
// rubrique d'une famille).

namespace tvl {

void InscrireCommandesPersonnes();

} // namespace tvl
