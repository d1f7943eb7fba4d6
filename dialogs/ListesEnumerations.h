#pragma once
// Les listes déroulantes des libellés énumérés (catégories sociales, statuts des élèves) et des
// établissements des écrans d'identité, et l'édition des libellés d'un genre dans la petite liste.
#include <cstdint>

class QComboBox;

namespace tvl {

// Un premier élément vide, puis les libellés du genre dans l'ordre des noms ; position gardée.
void RemplirComboEnumerations(QComboBox* combo, uint8_t genre);
// 0 choisit l'élément vide ; sinon le rang du libellé dans son genre.
void SelectionnerDansComboEnumerations(uint32_t enumeration, QComboBox* combo, uint8_t genre);
// Un premier élément vide, puis chaque établissement avec son code, dans l'ordre sigle, nom, lieu.
void RemplirComboEtablissements(QComboBox* combo);
void SelectionnerDansComboEtablissements(uint32_t etablissement, QComboBox* combo);
// Les libellés d'un genre dans la petite liste : créer, renommer ; True sur Valider.
bool EditerEnumerationsDansListe(uint8_t genre, const char* titre);

} // namespace tvl
