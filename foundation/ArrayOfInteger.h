/*
 * Describes to the array templates how to compare, copy, trace, write and read an int32_t, and
 * declares the arrays built on it.
 */
#pragma once
// Tableaux de int32_t.
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TMethodesElementInteger {
    using Element = int32_t;
    static int Comparer(int32_t a, int32_t b, void*, int32_t);
    // The assignment parameter is ignored: the value is copied unchanged.
    static void Copier(int32_t source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(int32_t e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(int32_t e, IFormatter* f, ClasseRef) { f->EcrireEntier(e); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAUX(Integer, TMethodesElementInteger)

} // namespace tvl
