#pragma once
// Tableaux de double.
#include "foundation/ArrayInstances.h"

namespace tvl {

// What the element kinds kept as an 8-byte real share; each keeps its own comparison and trace.
struct TMethodesElementReel {
    using Element = double;
    static void Copier(double source, Element& destination, TObjet*) { destination = source; }
    static void Ecrire(double e, IFormatter* f, ClasseRef) { f->EcrireDouble(e); }
    static Element Lire(IFormatter* f, ClasseRef) { return LireDoubleElement(f); }
    static Element Defaut() { return Element{}; }
};

struct TMethodesElementDouble : TMethodesElementReel {
    static int Comparer(double a, double b, void*, int32_t);
    static std::string Tracer(double e, uint8_t option, TCustomTraceur* traceur);
};

TVL_DECLARER_TABLEAUX(Double, TMethodesElementDouble)

} // namespace tvl
