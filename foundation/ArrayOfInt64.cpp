/*
 * Supplies the comparison, trace text and stream reading for int64_t elements, then defines the
 * array classes that use them.
 */
#include "foundation/ArrayOfInt64.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementInt64::Comparer(int64_t a, int64_t b, void*, int32_t) { return ComparerValeurs(a, b); }

std::string TMethodesElementInt64::Tracer(int64_t e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("INT64", "Valeur", std::to_string(e), traceur);
}

// The class reference is ignored for a plain number.
int64_t TMethodesElementInt64::Lire(IFormatter* f, ClasseRef) { return LireInt64Element(f); }

TVL_DEFINIR_TABLEAUX(Int64, TMethodesElementInt64)

} // namespace tvl
