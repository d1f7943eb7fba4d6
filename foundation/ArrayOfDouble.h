#pragma once
// Tableaux de double.
#include "foundation/ArrayInstances.h"

namespace tvl {

// Le commun des éléments tenus en réel de 8 octets ; chacun garde sa propre comparaison et sa trace.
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
