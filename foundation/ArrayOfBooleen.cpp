/*
 * Supplies the comparison, trace text and stream reading for bool elements, then defines the array
 * classes that use them.
 */
#include "foundation/ArrayOfBooleen.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementBooleen::Comparer(bool a, bool b, void*, int32_t) { return ComparerValeurs(a, b); }

std::string TMethodesElementBooleen::Tracer(bool e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("Booleen", "Valeur", std::string(e ? "True" : "False"), traceur);
}

// The class reference is ignored, as a bool needs no type to be read.
bool TMethodesElementBooleen::Lire(IFormatter* f, ClasseRef) { return LireBooleenElement(f); }

TVL_DEFINIR_TABLEAUX(Booleen, TMethodesElementBooleen)

} // namespace tvl
