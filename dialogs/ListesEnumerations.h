#pragma once
// Les listes déroulantes des libellés énumérés (catégories sociales, statuts des élèves) et des
// établissements des écrans d'identité, et l'édition des libellés d'un genre dans la petite liste.
#include <cstdint>

#include "controls/VclGrille.h"
#include "controls/VclSaisie.h"
#include "platform/vcl/Graphics.h"

class QComboBox;

namespace tvl {

// Un premier élément vide, puis les libellés du genre dans l'ordre des noms ; position gardée.
void RemplirComboEnumerations(QComboBox* combo, uint8_t genre);
// 0 choisit l'élément vide ; sinon le rang du libellé dans son genre.
void SelectionnerDansComboEnumerations(uint32_t enumeration, QComboBox* combo, uint8_t genre);
// Un premier élément vide, puis chaque établissement avec son code, dans l'ordre sigle, nom, lieu.
void RemplirComboEtablissements(QComboBox* combo);
void SelectionnerDansComboEtablissements(uint32_t etablissement, QComboBox* combo);
// Les libellés d'un genre dans la petite liste : créer, renommer ; True sur Valider, le libellé
// choisi étant l'enregistrement courant.
bool EditerEnumerationsDansListe(uint8_t genre, const char* titre);

// Les routines de la colonne des libellés que l'appelant déclare dans la petite liste (largeur 300).
// Le nombre de libellés du genre devient le nombre de lignes de la petite liste.
void CompterListeEnumerations(uint8_t genre);
// La saisie d'un nom (35 caractères au plus) sur une ligne ou sur la ligne de création ; un nom déjà
// pris dans le genre est refusé à la création, avec un bip et le message.
void SaisirEnumerationDansListe(uint8_t genre, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                bool& continuer);
// Le nom du libellé courant ; le titre « Libellé » en gras noir ; « Nouveau » en gras bleu marine
// sur la ligne de création, en 8 points avec les grandes polices, 7 sinon.
void DessinerCelluleEnumeration(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void DessinerTitreLibelle(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
void DessinerLigneCreationNouveau(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
// Le libellé suivant dans l'ordre des genres et des noms.
bool AvancerEnumeration(TVyxCustomList* liste, TListCoord cellule);

} // namespace tvl
