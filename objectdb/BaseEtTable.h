#pragma once
// Couples base et table, rangés par adresse de base.
#include "foundation/ArrayInstances.h"
#include "objectdb/TypeBaseEtTable.h"

namespace tvl {

struct TMethodesElementBaseEtTable {
    using Element = TypeBaseEtTable;
    // Par adresse de base ; la table n'est pas comparée.
    static int Comparer(const TypeBaseEtTable& a, const TypeBaseEtTable& b, void*, int32_t) {
        return std::less<const void*>()(a.Base, b.Base) ? -1 : a.Base == b.Base ? 0 : 1;
    }
    static void Copier(const TypeBaseEtTable& source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(const TypeBaseEtTable& e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(const TypeBaseEtTable&, IFormatter*, ClasseRef) {}
    static Element Lire(IFormatter*, ClasseRef) { return Element{}; }
    static Element Defaut() { return Element{}; }
};

TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfBaseEtTable, TMethodesElementBaseEtTable)

} // namespace tvl
