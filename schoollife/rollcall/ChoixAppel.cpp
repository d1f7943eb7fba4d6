// The choices made on the roll-call screen before and between marks: the lesson, class or group,
// the day, the teacher, the display, and the slot range with its bars, sliders and combos.
#include <QComboBox>
#include <QRadioButton>

#include "schoollife/rollcall/CurseurDP.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"

namespace tvl {

using namespace vcl;

void TFicheSaisieAbsRetParProf::GrilleVyxProfSurGrilleMouseDown(TMouseButton, TShiftState, int, int, TCoordonneeGrille) {}
void TFicheSaisieAbsRetParProf::GrilleVyxProfDrawCell(TCanvas&, int32_t, int32_t, const TRect&) {}
TSeparateurGrille TFicheSaisieAbsRetParProf::GrilleVyxProfSurRequeteSeparateurGrille(TDirectionCadre, TCoordonneeGrille) {
    return TSeparateurGrille::ssPlein;
}
bool TFicheSaisieAbsRetParProf::ListeDesClassesSurAccederAuPremier(TListCoord) { return false; }
bool TFicheSaisieAbsRetParProf::ListeDesClassesSurAvancer(TListCoord) { return false; }
void TFicheSaisieAbsRetParProf::ListeDesClassesSurSauverPointeurs() {}
void TFicheSaisieAbsRetParProf::ListeDesClassesSurRestaurerPointeurs() {}
void TFicheSaisieAbsRetParProf::ListeDesClassesSurSelection() {}
bool TFicheSaisieAbsRetParProf::ListeDesGroupesSurAccederAuPremier(TListCoord) { return false; }
bool TFicheSaisieAbsRetParProf::ListeDesGroupesSurAvancer(TListCoord) { return false; }
void TFicheSaisieAbsRetParProf::ListeDesGroupesSurSauverPointeurs() {}
void TFicheSaisieAbsRetParProf::ListeDesGroupesSurRestaurerPointeurs() {}
void TFicheSaisieAbsRetParProf::ListeDesGroupesSurSelection() {}
void TFicheSaisieAbsRetParProf::PanelListeClassesEtGroupesPostResize() {}
void TFicheSaisieAbsRetParProf::RBChoixJourClick(QRadioButton*) {}
void TFicheSaisieAbsRetParProf::SaisieDateCloseUp() {}
void TFicheSaisieAbsRetParProf::CBChoixProfesseurChange() {}
void TFicheSaisieAbsRetParProf::AppelRemplirComboProfesseurs() {}
void TFicheSaisieAbsRetParProf::RBModeAffichageClick() {}
void TFicheSaisieAbsRetParProf::AppelAdapterModeAffichage() {}
void TFicheSaisieAbsRetParProf::ActualiserLesLimitesDesBornes() {}
void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardTopLeftChanged() {}
void TFicheSaisieAbsRetParProf::AppelActualiserBornes(bool) {}
void TFicheSaisieAbsRetParProf::CBBorneInfChange() {}
void TFicheSaisieAbsRetParProf::CBBorneSupChange() {}
void TFicheSaisieAbsRetParProf::CurseurInfMouseDown(TMouseButton, TShiftState, int, int) {}
void TFicheSaisieAbsRetParProf::CurseurInfMouseMove(TShiftState, int, int) {}
void TFicheSaisieAbsRetParProf::CurseurInfMouseUp(TMouseButton, TShiftState, int, int) {}
void TFicheSaisieAbsRetParProf::CurseurSupMouseDown(TMouseButton, TShiftState, int, int) {}
void TFicheSaisieAbsRetParProf::CurseurSupMouseMove(TShiftState, int, int) {}
void TFicheSaisieAbsRetParProf::CurseurSupMouseUp(TMouseButton, TShiftState, int, int) {}
void TFicheSaisieAbsRetParProf::AppelActualiserTitres() {}
void TFicheSaisieAbsRetParProf::ChangerJourAppel() {}

} // namespace tvl
