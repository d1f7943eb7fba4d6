#pragma once
// The cells of the follow-up lists, shared by every list that shows follow-ups: each column named
// "ColDate" ... "ColRA" draws an action row's sending or reception part and edits it in place; the
// object rows (the fact itself) expand, collapse and take new actions. The rows are those of the
// follow-up row table (LignesSuivis.h).
#include <functional>
#include <string>

#include "controls/VclListeTriee.h"

namespace tvl {

// The follow-up list in front, told to the cells by each list view while it is active: the list, the
// row table rebuilt for the view's own pupils or classes (after a deletion), the view's own drawing of
// object rows (the unsettled list; empty: the per-pupil drawing), and whether the settled mark of an
// object row takes the fact's kind colour (the pupil's absences page).
void DefinirListeSuivisEnFace(TVyxSortedStringList* liste, std::function<void()> reconstruire, TDessinColonne dessinerObjet,
                              bool colorerRegleParGenre);
// Forgotten when that list leaves.
void OublierListeSuivisEnFace(TVyxSortedStringList* liste);
TVyxSortedStringList* ListeSuivisEnFace();

// One follow-up column declared on a list by its name, with its cell and edit routines; "ColLettre"
// expands and collapses an object row only when lettreCliquable (the per-pupil list).
int AjouterColonneSuivi(TVyxSortedStringList* liste, const std::string& nom, int largeur, TDessinColonne titre,
                        const std::string& hint, bool lettreCliquable = false);
// The list's rows: one per row of the table; re-sorted by the two columns when both are named.
void DefinirLignesListeSuivis(TVyxSortedStringList* liste, const std::string& colonneTri1, const std::string& colonneTri2);

// The list's events, for the views to hook.
void CliquerListeSuivis(TVyxSortedStringList* liste);                                      // mouse up
void SurvolerListeSuivis(TVyxSortedStringList* liste, vcl::TShiftState shift, int x, int y); // mouse move
void TexteInfoFantomeSuivi(TVyxSortedStringList* liste, std::string& texte);
void SupprimerSuiviSelectionne(TVyxSortedStringList* liste);
void BasculerDeploiementSuivi(TVyxSortedStringList* liste);

// One follow-up action per selected object row; true when the last creation succeeded.
bool CreerActionsSuivi(TVyxSortedStringList* liste);

void InitialiserCellulesSuivis();
void FinaliserCellulesSuivis();

} // namespace tvl
