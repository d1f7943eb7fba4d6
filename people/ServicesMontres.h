#pragma once
// Ce que les listes de services des écrans montrent, que l'impression des services prend sans lire
// les écrans : leur tri et les coefficients de leurs lignes.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// Les périodes des colonnes de coefficient de la liste, dans leur ordre : celles du genre affiché
// quand la sélection partagée est l'année entière, aucune sinon.
std::vector<uint32_t> PeriodesCoefficientsServices();
// Le coefficient de la ligne pour la période (256 = 1,00) ; -1 sans lien ou sans coefficient.
int32_t ChercherCoefficientPeriodeService(int32_t ligne, uint32_t periode);
// Le texte d'un coefficient : "1,00", vide pour -1.
std::string TexteCoefficient(int32_t coefficient);
// Les colonnes de tri de la liste des services que l'écran courant montre pour ce genre (l'onglet des
// services quand il est visible, sinon la liste des classes ou celle du professeur) ; vides sans elle :
// le tri par défaut.
void TriServicesMontres(uint8_t genre, std::string& colonne1, std::string& colonne2);

} // namespace tvl
