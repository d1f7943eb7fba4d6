#pragma once
// L'impression des graphes de résultats de classe (Ctrl+P sur la vue des graphes de la page des
// classes) : sa clé inscrite auprès de l'aiguillage, qui ouvre la fenêtre d'impression des graphes.
namespace tvl {

// Sans graphe montré, la commande ne répond pas.
bool LancerImpGraphesResultats(bool requeteSeule);

void InitialiserImpGraphesResultats();
void FinaliserImpGraphesResultats();

} // namespace tvl
