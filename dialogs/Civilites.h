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
// Le pays choisi dans la liste des pays (0 : aucun), remis à 0 à chaque ouverture et après une
// suppression.
extern uint32_t PaysRetenu;
// True sur Valider : la table des pays est alors sur le pays choisi. Dans la liste, on crée un pays
// par son code, son nom et sa nationalité tapés à la suite sur la ligne de création, on corrige une
// cellule, on supprime (après confirmation quand un élève a cette nationalité).
bool SelectionnerNationalite();
// 0 choisit l'élément 0 (l'appelant y met un élément vide) ; sinon la position du pays dans l'ordre
// des nationalités, à partir de 1 ; position gardée.
void SelectionnerNationaliteDansCombo(uint32_t pays, QComboBox* combo);

// Le module : le choix d'un pays offert à la liste des élèves.
void InitialiserChoixPays();
void FinaliserChoixPays();

} // namespace tvl
