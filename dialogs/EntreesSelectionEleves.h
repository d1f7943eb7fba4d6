#pragma once
// Le choix d'élèves sous l'en-tête de leur classe : la liste simple (nom, prénom, toutes les options)
// et la liste aux options, triée sur deux niveaux que l'utilisateur choisit et que le programme garde
// d'une ouverture à l'autre. L'appelant lit les élèves choisis avec ElevesChoisis.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// Avec options : la liste aux options (genre 18), sinon la liste simple (genre 16).
bool SelectionnerEleves(QWidget* ancre, bool avecOptions);
bool SelectionnerElevesAvecOptions(QWidget* ancre);
// Le tri de la liste aux options : les deux colonnes des curseurs retenues, les clés des lignes
// d'élèves refaites, les élèves choisis choisis à nouveau.
void TrierElevesSelection();

// Les élèves des lignes choisies, dans l'ordre de la sélection (sans les en-têtes de classe).
std::vector<uint32_t> ElevesChoisis();

// Les codes des matières des options de l'élève courant (rangs 1 à 12), joints par « , ».
std::string TexteOptionsEleve();
// Ceux de l'option d'un rang (1 à 3), ou des rangs 4 à 12 pour tout autre rang.
std::string TexteOptionEleve(int rang);
// Les colonnes de tri retenues de la liste aux options (vides au départ).
const std::string& ColonneTriElevesSelection(int niveau);

void InitialiserEntreesSelectionEleves();
void FinaliserEntreesSelectionEleves();

} // namespace tvl
