/*
 * Describes to the array templates how to compare, copy, trace, write and read a bool, and
 * declares the arrays built on it.
 */
#pragma once
// Tableaux de bool.
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TMethodesElementBooleen {
    using Element = bool;
    static int Comparer(bool a, bool b, void*, int32_t);
    static void Copier(bool source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(bool e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(bool e, IFormatter* f, ClasseRef) { f->EcrireBooleen(e); }
    static Element Lire(IFormatter* f, ClasseRef);
    // Value-initialisation makes the default false rather than indeterminate.
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAUX(Booleen, TMethodesElementBooleen)

} // namespace tvl
