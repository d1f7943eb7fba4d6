#include "schoollife/absence/FicheListeAbsRet.h"

namespace tvl {

void ListeAbsRetAncrer(QWidget*) {}
void ListeAbsRetDetacher() {}
bool ListeAbsRetAncree() { return false; }
void ListeAbsRetActualiser() {}
void ListeAbsRetAjusterTaille() {}
bool ListeAbsRetAUneSelection() { return false; }
void ListeAbsRetToutSelectionner() {}
void ListeAbsRetSupprimerSelection() {}
void ListeAbsRetReglerSelection(bool) {}
void ListeAbsRetRendreRecevableSelection(bool) {}
void ListeAbsRetModifierMotifSelection() {}
TVyxSortedStringList* ListeAbsRetListe() { return nullptr; }
std::vector<uint32_t> ListeAbsRetPositionsSelectionnees() { return {}; }
std::string ListeAbsRetLibellePeriode() { return {}; }
void InitialiserListeAbsRet() {}
void FinaliserListeAbsRet() {}

} // namespace tvl
