#include "communication/letters/ValeursRubriques.h"

namespace tvl {

uint32_t LettreTypeEnCours = 0;

QString ValeurRubriqueEleve(int, const TContexteFusion&) { return {}; }
QString ValeurRubriqueProfesseur(int) { return {}; }
QString ValeurRubriqueResponsable(int) { return {}; }
QString ValeurRubriqueMaitreDeStage(int, int32_t) { return {}; }
QString ValeurRubriquePersonnel(int) { return {}; }
QString ValeurRubriqueIPR(int) { return {}; }

} // namespace tvl
