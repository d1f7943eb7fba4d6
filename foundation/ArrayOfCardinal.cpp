/*
 * Supplies the comparison, trace text and stream reading for uint32_t elements, then defines the
 * array classes that use them.
 */
#include "foundation/ArrayOfCardinal.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementCardinal::Comparer(uint32_t a, uint32_t b, void*, int32_t) { return ComparerValeurs(a, b); }

std::string TMethodesElementCardinal::Tracer(uint32_t e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("CARDINAL", "Valeur", std::to_string(e), traceur);
}

// The class reference plays no part in reading a plain number.
uint32_t TMethodesElementCardinal::Lire(IFormatter* f, ClasseRef) { return LireCardinalElement(f); }

TVL_DEFINIR_TABLEAUX(Cardinal, TMethodesElementCardinal)

} // namespace tvl
