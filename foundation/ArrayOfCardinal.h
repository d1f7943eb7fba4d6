#pragma once
// Tableaux de uint32_t.
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TMethodesElementCardinal {
    using Element = uint32_t;
    static int Comparer(uint32_t a, uint32_t b, void*, int32_t);
    static void Copier(uint32_t source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(uint32_t e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(uint32_t e, IFormatter* f, ClasseRef) { f->EcrireCardinal(e); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAUX(Cardinal, TMethodesElementCardinal)

// Les méthodes d'élément des cardinaux, sous le nom que leur donnent les tableaux d'indices.
using TMethodesCardinal = TMethodesElementCardinal;

} // namespace tvl
