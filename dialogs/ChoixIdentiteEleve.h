#pragma once
// Les listes de choix de la fiche d'identité de l'élève dans la petite liste : établissements, lieux,
// statuts, formations et classes, où l'on choisit un élément, en crée un sur la ligne de création, en
// corrige un en place et (sauf les classes) en supprime un. Le choix d'un régime et d'une matière passe
// par la fenêtre de sélection. Posés dans les crochets des élèves au démarrage du module.

namespace tvl {

void InitialiserChoixIdentiteEleve();
void FinaliserChoixIdentiteEleve();

} // namespace tvl
