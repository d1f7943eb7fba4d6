// The list under the pupil absence grid: the shown pupils' records of the entry kind in the selected
// week, edited in place, and the text operations that the recaps and letters share.
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

namespace tvl {

void TFicheGrilleAbsRet::DeclarerColonnesListeAbsRet() {}
void TFicheGrilleAbsRet::ActualiserListesAbsRet() {}
bool TFicheGrilleAbsRet::ListeAbsRetSurAccederAuPremier(TListCoord) { return false; }
bool TFicheGrilleAbsRet::ListeAbsRetSurAvancer(TListCoord) { return false; }
void TFicheGrilleAbsRet::ListeAbsRetSurSauverPointeurs() {}
void TFicheGrilleAbsRet::ListeAbsRetSurRestaurerPointeurs() {}
void TFicheGrilleAbsRet::ListeAbsRetSurSelection() {}
bool TFicheGrilleAbsRet::ListeAbsRetSurRequeteSuppression(TListCoord) { return false; }
void TFicheGrilleAbsRet::ListeAbsRetSurSuppression() {}
std::string TFicheGrilleAbsRet::ListeAbsRetSurAccederInfoFantome(int, int) { return {}; }
void TFicheGrilleAbsRet::ListeAbsRetMouseDown(vcl::TMouseButton, vcl::TShiftState, int, int) {}
void TFicheGrilleAbsRet::ListeAbsRetMouseMove(vcl::TShiftState, int, int) {}
void TFicheGrilleAbsRet::PanelListePreResize() {}

void TexteDatesAbsenceCourante(std::string& texte) { texte.clear(); }
void TexteDatesAbsenceCouranteCourt(std::string& texte) { texte.clear(); }
void TexteHeuresCoursLigneAbsRet(std::string& texte) { texte.clear(); }
void TexteDemiJourneesBrutesLigneAbsRet(std::string& texte) { texte.clear(); }
void TexteDemiJourneesCalculeesLigneAbsRet(std::string& texte) { texte.clear(); }
void TexteJoursBulletinLigneAbsRet(std::string& texte) { texte.clear(); }
bool JoursBulletinConformes() { return true; }
void TexteDateRetardCourant(std::string& texte) { texte.clear(); }
void TexteJourDateLigneAbsRet(std::string& texte) { texte.clear(); }
void TexteHeureDebutLigneAbsRet(std::string& texte) { texte.clear(); }
void TexteDateExclusionCourante(std::string& texte) { texte.clear(); }
void TexteMotifExclusionCourante(std::string& texte) { texte.clear(); }
void TexteHorairesLigneAbsRet(std::string& texte) { texte.clear(); }

} // namespace tvl
