/*
 * Describes to the array templates how to compare, copy, trace, write and read an int64_t, and
 * declares the arrays built on it.
 */
#pragma once
// Tableaux de int64_t.
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TMethodesElementInt64 {
    using Element = int64_t;
    static int Comparer(int64_t a, int64_t b, void*, int32_t);
    // The assignment parameter is ignored: the value is copied unchanged.
    static void Copier(int64_t source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(int64_t e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(int64_t e, IFormatter* f, ClasseRef) { f->EcrireInt64(e); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAUX(Int64, TMethodesElementInt64)

} // namespace tvl
