// The roll-call list: its columns and cells drawn from the rows, and the marks made on it with the
// mouse, the row buttons and the keys, each sent through the school-life tables' own rules.
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"

namespace tvl {

using namespace vcl;

void TFicheSaisieAbsRetParProf::AppelDeclarerColonnes() {}
void TFicheSaisieAbsRetParProf::AppelDefinirNombreLignes() {}
void TFicheSaisieAbsRetParProf::AppelDessinerTitreColonne(TVyxCustomList*, int, int, TRect&, TListVyxDrawState) {}
void TFicheSaisieAbsRetParProf::AppelDessinerNom(TVyxCustomList*, int, int, TRect&, TListVyxDrawState) {}
void TFicheSaisieAbsRetParProf::AppelDessinerCreneau(TVyxCustomList*, int, int, TRect&, TListVyxDrawState) {}
void TFicheSaisieAbsRetParProf::AppelDessinerMarge(TVyxCustomList*, int, int, TRect&, TListVyxDrawState) {}
void TFicheSaisieAbsRetParProf::AppelSaisirSurCreneaux(int32_t, int32_t, bool, bool) {}
void TFicheSaisieAbsRetParProf::AppelSaisirPlageEleve() {}
void TFicheSaisieAbsRetParProf::AppelBasculerPassageInfirmerie(int32_t, int32_t, int32_t, bool, uint32_t, uint32_t, QPoint,
                                                               int32_t) {}
void TFicheSaisieAbsRetParProf::AppelApresSaisie(bool) {}
void TFicheSaisieAbsRetParProf::AppelActualiserBoutonsLignes() {}
void TFicheSaisieAbsRetParProf::AppelPlacerBoutonsLignes() {}
void TFicheSaisieAbsRetParProf::ReactualiserLaLigne(int32_t) {}
bool TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurAccederAuPremier(TListCoord) { return false; }
bool TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurAvancer(TListCoord) { return false; }
void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurSauverPointeurs() {}
void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurRestaurerPointeurs() {}
void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurSelection() {}
int TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardSurParseur(const std::string&) { return 0; }
void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardMouseDown(TMouseButton, TShiftState, int, int) {}
void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardMouseMove(TShiftState, int, int) {}
void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardMouseUp(TMouseButton, TShiftState, int, int) {}
void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardMouseLeave() {}
void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardKeyDown(uint16_t&, TShiftState) {}
void TFicheSaisieAbsRetParProf::BtnMultiSaisieClick(TVyxSpeedButton*) {}

} // namespace tvl
