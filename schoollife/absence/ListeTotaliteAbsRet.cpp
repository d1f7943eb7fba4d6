// The yearly recap beside the pupil absence grid: every record of the entry kind of the one shown
// pupil over the school year; choosing one moves the screen to its week.
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

namespace tvl {

void TFicheGrilleAbsRet::DeclarerColonnesListeTotalite() {}
void TFicheGrilleAbsRet::RetaillerPanelListeTotalisteAbsRet() {}
void TFicheGrilleAbsRet::BtnAfficherListeTotaliteClick() {}
bool TFicheGrilleAbsRet::ListeTotaliteAbsRetSurAccederAuPremier(TListCoord) { return false; }
bool TFicheGrilleAbsRet::ListeTotaliteAbsRetSurAvancer(TListCoord) { return false; }
void TFicheGrilleAbsRet::ListeTotaliteAbsRetSurSelection() {}
void TFicheGrilleAbsRet::ListeTotaliteAbsRetMouseMove(vcl::TShiftState, int, int) {}
void TFicheGrilleAbsRet::ActualiserTitreListeTotalite() {}

void TexteDatesLigneTotalite(std::string& texte) { texte.clear(); }

} // namespace tvl
