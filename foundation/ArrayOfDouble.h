#pragma once
// Tableaux de double.
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TMethodesElementDouble {
    using Element = double;
    static int Comparer(double a, double b, void*, int32_t);
    static void Copier(double source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(double e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(double e, IFormatter* f, ClasseRef) { f->EcrireDouble(e); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAUX(Double, TMethodesElementDouble)

} // namespace tvl
