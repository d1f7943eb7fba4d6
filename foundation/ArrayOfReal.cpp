/*
 * Compares Real elements through ComparerReelsRelatif, traces them as labelled text and supplies
 * both to the array templates defined here.
 */
#include "foundation/ArrayOfReal.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementReal::Comparer(double a, double b, void*, int32_t) { return ComparerReelsRelatif(a, b); }

std::string TMethodesElementReal::Tracer(double e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("Real", "Valeur", TexteReelGeneral(e), traceur);
}

TVL_DEFINIR_TABLEAUX(Real, TMethodesElementReal)

} // namespace tvl
