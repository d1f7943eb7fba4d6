/*
 * Orders float elements through ComparerReelsAbsolu and traces them after widening to double.
 */
#include "foundation/ArrayOfSingle.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementSingle::Comparer(float a, float b, void*, int32_t) { return ComparerReelsAbsolu(a, b); }

std::string TMethodesElementSingle::Tracer(float e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("Single", "Valeur", TexteReelGeneral(static_cast<double>(e)), traceur);
}

// Ecrire widened the float to a double, so narrowing it here restores the value.
float TMethodesElementSingle::Lire(IFormatter* f, ClasseRef) { return static_cast<float>(LireDoubleElement(f)); }

TVL_DEFINIR_TABLEAUX(Single, TMethodesElementSingle)

} // namespace tvl
