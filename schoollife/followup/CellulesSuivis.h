#pragma once
// The cells of the follow-up lists, shared by every list that shows follow-ups: each column named
// "ColDate" ... "ColRA" draws an action row's sending or reception part and edits it in place; the
// object rows (the fact itself) expand, collapse and take new actions. The rows are those of the
// follow-up row table (LignesSuivis.h). Every user action first ends the entry typed in place; a
// click that only ended one does nothing more.
#include <cstdint>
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
// expands and collapses an object row only when lettreCliquable (the per-pupil list). A name the
// cells do not know draws object rows as the others and action rows blank, and edits nothing. The
// list's presses are watched from here on, to tell a click that ended an entry.
int AjouterColonneSuivi(TVyxSortedStringList* liste, const std::string& nom, int largeur, TDessinColonne titre,
                        const std::string& hint, bool lettreCliquable = false);
// The list's rows: one per row of the table; re-sorted by the two columns when both are named
// ("ColNom" pupil, "ColClasse" class, "ColDate" the fact's day latest first).
void DefinirLignesListeSuivis(TVyxSortedStringList* liste, const std::string& colonneTri1, const std::string& colonneTri2);

// An object row's cell: the view's own drawing when it gave one, else the per-pupil drawing (the row
// in the fact's colour, the "add" mark, the expand mark, the fact's text across the row).
void DessinerCelluleObjetSuivi(TVyxCustomList* liste, int col, int row, vcl::TRect& rect, TListVyxDrawState etat);
void DessinerCelluleObjetSuiviEleve(TVyxCustomList* liste, int col, int row, vcl::TRect& rect, TListVyxDrawState etat);
// The marks of an object row, one picture each for every follow-up list, vertically centred on
// milieu from x: the "add" image, and the fact's collapsed or expanded icon in its kind's colour.
void DessinerImageAjoutSuivi(vcl::TCanvas& c, int x, int milieu);
void DessinerImageDeploiementSuivi(vcl::TCanvas& c, int x, int milieu, uint8_t genre, bool deploye);

// The list's events, for the views to hook. The mouse-up takes the release's client position; without
// it the mouse's position now is read.
void CliquerListeSuivis(TVyxSortedStringList* liste, int x, int y);                         // mouse up
void CliquerListeSuivis(TVyxSortedStringList* liste);
void SurvolerListeSuivis(TVyxSortedStringList* liste, vcl::TShiftState shift, int x, int y); // mouse move
void TexteInfoFantomeSuivi(TVyxSortedStringList* liste, std::string& texte);
void SupprimerSuiviSelectionne(TVyxSortedStringList* liste);
// The current row's fact expanded or collapsed when it has actions, the rows set again and the
// current view refreshed.
void BasculerDeploiementSuivi(TVyxSortedStringList* liste);

// The cell's full text for the mouse hint, by the column's display position (from 1) and the data
// row (from 1), with the name of the column shown there: the pupil and classes columns too, a
// staff member without function.
std::string TexteCelluleSuivi(TVyxSortedStringList* liste, int colonne, int rang, std::string& nomColonne);

// One follow-up action per selected object row (or row added for a new follow-up) whose fact is
// not a settled absence or lateness: the two-list chooser for one row, the action entry dialog for
// two or more. True when the last creation succeeded.
bool CreerActionsSuivi(TVyxSortedStringList* liste);

void InitialiserCellulesSuivis();
void FinaliserCellulesSuivis();

} // namespace tvl
