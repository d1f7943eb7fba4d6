#pragma once
// Les choix des écrans des responsables : la civilité, la liste des situations (code et libellé) et
// celle des catégories socio-professionnelles, où l'on choisit, crée, renomme et supprime un
// élément, et la disposition des colonnes de la liste des responsables tirée du catalogue.
namespace tvl {

// True sur Valider : la table est alors sur l'élément choisi.
bool ChoisirSituationResponsable();
bool ChoisirCategorieSocialeResponsable();

void InitialiserChoixResponsables();
void FinaliserChoixResponsables();

} // namespace tvl
