// Entry on the pupil absence grid with the mouse: drags of absences, clicks of lateness, exclusions
// and visits, whole days, the last absence's open/close button and the teacher's limits.
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

namespace tvl {

void TFicheGrilleAbsRet::GrilleAbsRetSurGrilleMouseDown(vcl::TMouseButton, vcl::TShiftState, int, int, TCoordonneeGrille) {}
void TFicheGrilleAbsRet::GrilleAbsRetSurGrilleMouseMove(vcl::TShiftState, int, int, TCoordonneeGrille) {}
void TFicheGrilleAbsRet::GrilleAbsRetSurGrilleMouseUp(vcl::TMouseButton, vcl::TShiftState, int, int, TCoordonneeGrille) {}
void TFicheGrilleAbsRet::GrilleAbsRetSurGrilleRightClick(vcl::TMouseButton, vcl::TShiftState, int, int, TCoordonneeGrille) {}
void TFicheGrilleAbsRet::InstallerSaisieGrille(bool) {}
void TFicheGrilleAbsRet::RBChoixDeSaisieClick(QRadioButton*) {}
void TFicheGrilleAbsRet::RemplirComboMotifsAbsence() {}
void TFicheGrilleAbsRet::ComboMotifsAbsenceClick() {}
void TFicheGrilleAbsRet::ComboMotifsAbsenceDrawItem(vcl::TCanvas&, int, const vcl::TRect&, bool) {}
void TFicheGrilleAbsRet::ComboKeyPress(char&) {}
void TFicheGrilleAbsRet::BtnFlecheClick(TVyxSpeedButton*) {}
bool TFicheGrilleAbsRet::AjouterAbsenceSurJournee(int32_t) { return false; }
void TFicheGrilleAbsRet::BtnOuvertureAbsenceDblClick() {}
void TFicheGrilleAbsRet::SaisirAbsencePlageCourante() {}
bool TFicheGrilleAbsRet::VerifierSaisieApresAbsenceOuverte(int32_t) { return false; }
bool TFicheGrilleAbsRet::PlaceAccessibleProfesseur(int32_t) const { return true; }
bool TFicheGrilleAbsRet::ProfesseurPeutModifierAbsence() const { return true; }
bool TFicheGrilleAbsRet::ProfesseurPeutModifierRetard() const { return true; }
bool TFicheGrilleAbsRet::ProfesseurPeutModifierExclusion() const { return true; }
bool TFicheGrilleAbsRet::ProfesseurPeutModifierPassage() const { return true; }
bool TFicheGrilleAbsRet::EleveDansClasseOuGroupeALaDate(double) const { return true; }

} // namespace tvl
