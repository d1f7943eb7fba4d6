/*
 * Describes to the array templates how a float is compared, copied, traced and streamed. Streams
 * carry it as a double, so Ecrire and Lire must keep the same format.
 */
#pragma once
// Tableaux de float.
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TMethodesElementSingle {
    using Element = float;
    static int Comparer(float a, float b, void*, int32_t);
    static void Copier(float source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(float e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(float e, IFormatter* f, ClasseRef) { f->EcrireDouble(static_cast<double>(e)); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAUX(Single, TMethodesElementSingle)

} // namespace tvl
