#include "schoollife/rollcall/JourEleve.h"

namespace tvl {

void JourEleveOuvrir(QWidget*, uint32_t, int32_t, int32_t) {}
void JourEleveChanger(uint32_t, int32_t, int32_t) {}
void JourEleveFermer() {}
bool JourEleveAffiche() { return false; }
TCustomGrilleZoom* GrilleJourEleve() { return nullptr; }
bool JourEleveRetardSurGrille(uint32_t) { return false; }
bool JourEleveExclusionSurGrille(uint32_t) { return false; }
bool JourEleveInfirmerieSurGrille(uint32_t, uint32_t& visite) { visite = 0; return false; }
uint32_t CouleurPlaceJourEleve(uint32_t) { return 0; }

} // namespace tvl
