#pragma once
// The school-life list (mode 3 of the absence page): for the chosen classes and regimes and the
// weeks of the shared school-life range, the absences, lateness, meal absences or infirmary visits
// in one sorted list, edited in place, settled, re-reasoned and deleted by selection through the
// school-life tables, with the contacts and guardians of the selected row's pupil.
#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace tvl {

class TVyxSortedStringList;

// --- What the rest of the program calls (fixed) ---
void ListeAbsRetAncrer(QWidget* hote);
void ListeAbsRetDetacher();
bool ListeAbsRetAncree();
// Everything again; nothing unless the list is the absence page's shown mode.
void ListeAbsRetActualiser();
void ListeAbsRetAjusterTaille();
bool ListeAbsRetAUneSelection();
void ListeAbsRetToutSelectionner();
void ListeAbsRetSupprimerSelection();
void ListeAbsRetReglerSelection(bool regle);
void ListeAbsRetRendreRecevableSelection(bool recevable);
void ListeAbsRetModifierMotifSelection();
// The list while docked, else null (the printout reads its selection and columns).
TVyxSortedStringList* ListeAbsRetListe();
// The display positions of the selected rows, in display order.
std::vector<uint32_t> ListeAbsRetPositionsSelectionnees();
// The label of the chosen period, as its period chooser names it.
std::string ListeAbsRetLibellePeriode();

void InitialiserListeAbsRet();
void FinaliserListeAbsRet();

} // namespace tvl
