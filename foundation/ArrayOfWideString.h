/*
 * Describes to the array templates how a std::u16string is compared, copied, traced and streamed.
 * Values stay wide in memory and in EcrireChaineLarge; only Tracer returns a narrow string.
 */
#pragma once
// Tableaux de std::u16string.
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TMethodesElementWideString {
    using Element = std::u16string;
    static int Comparer(const std::u16string& a, const std::u16string& b, void*, int32_t);
    static void Copier(const std::u16string& source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(const std::u16string& e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(const std::u16string& e, IFormatter* f, ClasseRef) { f->EcrireChaineLarge(e); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAUX(WideString, TMethodesElementWideString)

} // namespace tvl
