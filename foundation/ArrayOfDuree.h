#pragma once
// Tableaux de durées stockées.
#include "foundation/ArrayInstances.h"
#include "foundation/Times.h"

namespace tvl {

struct TMethodesElementDuree {
    using Element = TypeDureeStockee;
    // Tolérance relative des réels ; une durée indéfinie est égale à toute durée.
    static int Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b, void*, int32_t);
    static void Copier(const TypeDureeStockee& source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(const TypeDureeStockee& e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(const TypeDureeStockee& e, IFormatter* f, ClasseRef) { EcrireDureeStockee(f, e); }
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return Element{}; }
    // Le texte d'une durée, par le formateur de débogage.
    static std::string Texte(const TypeDureeStockee& e);
};

TVL_DECLARER_TABLEAUX(Duree, TMethodesElementDuree)

} // namespace tvl
