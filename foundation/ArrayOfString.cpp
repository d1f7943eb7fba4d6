/*
 * Gives string arrays their order through ComparerTextes, their labelled trace and their reading
 * from a stream, then defines the array classes on these methods.
 */
#include "foundation/ArrayOfString.h"

#include "foundation/ArrayTemplateImpl.h"

namespace tvl {

int TMethodesElementString::Comparer(const std::string& a, const std::string& b, void*, int32_t) { return ComparerTextes(a, b); }

std::string TMethodesElementString::Tracer(const std::string& e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("STRING", "Valeur", e, traceur);
}

std::string TMethodesElementString::Lire(IFormatter* f, ClasseRef) { return LireChaineElement(f); }

TVL_DEFINIR_TABLEAUX(String, TMethodesElementString)

} // namespace tvl
