#pragma once
// Les civilités des écrans d'identité : remplir une liste déroulante, y montrer une civilité, et
// choisir, créer, renommer ou supprimer une civilité dans la petite liste à cocher ; la nationalité
// montrée dans une liste déroulante.
#include <cstdint>

class QComboBox;

namespace tvl {

// Les libellés dans l'ordre de l'index des libellés, la civilité vide d'abord ; position gardée.
void RemplirComboCivilites(QComboBox* combo);
// 0 vide le texte de la liste sans toucher à ses éléments ; sinon l'élément de la civilité (la vide
// est l'élément 0).
void SelectionnerCiviliteDansCombo(uint32_t civilite, QComboBox* combo);
// True sur Valider : la table des civilités est alors sur la civilité choisie.
bool SelectionnerOuEditerCivilite();
// 0 choisit l'élément 0 (l'appelant y met un élément vide) ; sinon la position du pays dans l'ordre
// des nationalités, à partir de 1 ; position gardée.
void SelectionnerNationaliteDansCombo(uint32_t pays, QComboBox* combo);

} // namespace tvl
