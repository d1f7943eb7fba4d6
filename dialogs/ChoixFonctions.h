#pragma once
// Les fonctions du personnel des écrans du personnel : les listes déroulantes, et le choix ou
// l'édition d'une fonction créée par les utilisateurs dans la petite liste.
#include <cstdint>

class QComboBox;

namespace tvl {

// Un élément vide, puis les fonctions créées par les utilisateurs, dans l'ordre de leurs libellés.
void RemplirComboFonctionsModifiables(QComboBox* combo);
// 0 vide le texte ; sinon la position de la fonction parmi les modifiables d'abord (l'élément vide
// est sauté) ; position gardée.
void SelectionnerFonctionDansCombo(uint32_t fonction, QComboBox* combo);
// Un élément vide, puis toutes les fonctions par libellé sauf celle des inspecteurs.
void RemplirComboFonctions(QComboBox* combo);
// True quand l'utilisateur a validé une fonction : elle est alors l'enregistrement courant.
bool SelectionnerOuEditerFonction();

} // namespace tvl
