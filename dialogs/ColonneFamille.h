#pragma once
// La colonne « famille » des listes de ressources, que les impressions de ces listes reprennent sans
// lire le choix de famille.
#include <string>

namespace tvl {

// La sous-famille de l'élément courant de la vue de ressources courante dans la famille que sa
// colonne montre ; vide sans famille montrée ou sans relation.
void RecupererLibelleColonneFamille(std::string& texte);

} // namespace tvl
