/*
 * Supplies the comparison, trace text and stream reading for int32_t elements, then defines the
 * array classes that use them.
 */
#include "foundation/ArrayOfInteger.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementInteger::Comparer(int32_t a, int32_t b, void*, int32_t) { return ComparerValeurs(a, b); }

std::string TMethodesElementInteger::Tracer(int32_t e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("INTEGER", "Valeur", std::to_string(e), traceur);
}

// The class reference is ignored for a plain number.
int32_t TMethodesElementInteger::Lire(IFormatter* f, ClasseRef) { return LireEntierElement(f); }

TVL_DEFINIR_TABLEAUX(Integer, TMethodesElementInteger)

} // namespace tvl
