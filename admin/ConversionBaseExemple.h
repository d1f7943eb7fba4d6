#pragma once
// La base exemple passée à l'année suivante, pour servir une année de plus : les devoirs avancés de
// 364 jours, la première date de l'année changée, les classes et groupes des élèves couvrant la
// nouvelle année, les punitions et sanctions supprimées ; un seul changement sous la marque, revenu
// en entier si une étape lève. La commande du menu de débogage la propose, après confirmation.

namespace tvl {

// Faux quand le changement n'a pas été fait (base en consultation, étape en échec : rien ne reste).
bool ConvertirBaseExemple(double premierJour);

void InitialiserConversionBaseExemple();

} // namespace tvl
