/*
 * Gives UTF-16 string arrays their order through ComparerTextesLarges and their stream reading.
 * The trace is narrow text, so elements pass through TexteLargeEn1252 before being labelled.
 */
#include "foundation/ArrayOfWideString.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementWideString::Comparer(const std::u16string& a, const std::u16string& b, void*, int32_t) { return ComparerTextesLarges(a, b); }

std::string TMethodesElementWideString::Tracer(const std::u16string& e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("WideString", "Valeur", TexteLargeEn1252(e), traceur);
}

std::u16string TMethodesElementWideString::Lire(IFormatter* f, ClasseRef) { return LireChaineLargeElement(f); }

TVL_DEFINIR_TABLEAUX(WideString, TMethodesElementWideString)

} // namespace tvl
