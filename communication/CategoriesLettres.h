#pragma once
// The letter categories as the selection dialogs show them: a tree of nodes, the addressee kinds as
// group headers, each category under its kind.
#include <cstdint>
#include <string>

namespace tvl {

// The text of a node of the category tree (0 to 24); empty for any other.
std::string LireLibelleNoeudCategorie(int32_t noeud);

void InitialiserCategoriesLettres();

} // namespace tvl
