#pragma once
// What a screen's list shows, as values a printout takes: the columns in the list's order at their
// widths, and the positions of the selected rows. A screen fills it from its list; a printout never
// reads the list itself.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

class TVyxSortedStringList;

// A column a screen shows: its name (the catalogue's) and its width on the screen.
struct ColonneEcran {
    std::string Nom;
    int32_t Largeur = 0;
};

// The columns a screen's list shows, in its order, at their widths; none without a list.
std::vector<ColonneEcran> ColonnesMontreesListe(TVyxSortedStringList* liste);
// The positions (from 1) of a list's selected rows, in selection order; none without a list.
std::vector<int32_t> LignesSelectionneesListe(TVyxSortedStringList* liste);

// A list as its printout takes it.
struct ListeMontree {
    bool Construite = false;             // the screen's list is built
    std::vector<int32_t> Selection;      // the positions (from 1) of its selected rows
    std::vector<ColonneEcran> Colonnes;  // its columns shown
};
// The list's values; an empty value without a list.
ListeMontree LireListeMontree(TVyxSortedStringList* liste);

} // namespace tvl
