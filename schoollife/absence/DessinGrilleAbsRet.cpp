// The pupil absence grid's drawing: what a cell shows of the shown pupils' absences, lateness,
// exclusions, visits and roll calls, the course blocks' colours, the day buttons and the open/close
// button of the last absence.
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

#include "controls/TvlGrille.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"

namespace tvl {

void TFicheGrilleAbsRet::CreerGrilleAbsRet() {}
void TFicheGrilleAbsRet::DimensionnerGrilleAbsRet() {}
void TFicheGrilleAbsRet::GrilleAbsRetDrawCell(vcl::TCanvas&, int32_t, int32_t, const vcl::TRect&) {}
TSeparateurGrille TFicheGrilleAbsRet::GrilleAbsRetSurRequeteSeparateurGrille(TDirectionCadre, TCoordonneeGrille) {
    return TSeparateurGrille::ssPlein;
}
void TFicheGrilleAbsRet::CouleurMotifCellule(int32_t, vcl::TColor& couleur) const { couleur = vcl::clWhite; }
vcl::TColor TFicheGrilleAbsRet::CouleurBlocCours(int32_t) const { return 0x949494; }
vcl::TColor TFicheGrilleAbsRet::CouleurCadreBlocCours() const { return 0x0033FF; }
bool TFicheGrilleAbsRet::RetardSurGrille(int32_t) const { return false; }
bool TFicheGrilleAbsRet::ExclusionSurGrille(int32_t) const { return false; }
bool TFicheGrilleAbsRet::PassageInfirmerieSurGrille(int32_t, uint32_t& visite) const {
    visite = 0;
    return false;
}
void TFicheGrilleAbsRet::InvaliderPlageCellules(TCustomGrilleZoom&, int32_t, int32_t) {}
void TFicheGrilleAbsRet::ActualiserFlechesJours() {}
void TFicheGrilleAbsRet::ActualiserVisibiliteFlechesJours() {}
bool TFicheGrilleAbsRet::JourEntierementAbsent(int32_t) const { return false; }
void TFicheGrilleAbsRet::PlacerBoutonOuverture(int32_t, int32_t, const vcl::TRect&) {}

} // namespace tvl
