// The pupil's missed meals of the week under the absence grid, and the boarding-nights bar.
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

namespace tvl {

void TFicheGrilleAbsRet::ChargerRepasSemaine() { EtatAbsRet().RepasManques = {}; }
void TFicheGrilleAbsRet::AfficherRepasSemaine() {}
void TFicheGrilleAbsRet::cb_RepasMidiMouseUp(vcl::TCheckBox*) {}
void TFicheGrilleAbsRet::cb_RepasSoirMouseUp(vcl::TCheckBox*) {}
void TFicheGrilleAbsRet::PanelRepasPreResize(int32_t) {}
void TFicheGrilleAbsRet::DeclarerColonnesInternat() {}
void TFicheGrilleAbsRet::AjusterColonnesInternat() {}
void TFicheGrilleAbsRet::ChargerNuitsInternatSemaine() { EtatAbsRet().NuitsInternat = {}; }
void TFicheGrilleAbsRet::ListeGrilleInternatMouseDown(vcl::TMouseButton, vcl::TShiftState, int, int) {}

} // namespace tvl
