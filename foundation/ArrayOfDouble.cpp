/*
 * Supplies comparison and trace text for double elements and defines their arrays; copying,
 * writing and reading are inherited from TMethodesElementReel.
 */
#include "foundation/ArrayOfDouble.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementDouble::Comparer(double a, double b, void*, int32_t) { return ComparerReelsAbsolu(a, b); }

std::string TMethodesElementDouble::Tracer(double e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("Double", "Valeur", TexteReelGeneral(e), traceur);
}

TVL_DEFINIR_TABLEAUX(Double, TMethodesElementDouble)

} // namespace tvl
