#pragma once
// Tableaux d'articles : rangés par TArticle::Comparer, ou par identité puis par Handle.
#include "foundation/ArrayInstances.h"

namespace tvl {

class TArticle;

struct TMethodesElementArticle {
    using Element = TArticle*;
    // Donnée de comparaison : 0 (nulle) TArticle::Comparer, 1 par Handle, toute autre : égaux.
    static int Comparer(TArticle* a, TArticle* b, void* donnee, int32_t);
    // Un article ne se copie pas : la copie ne fait aucun élément.
    static void Copier(TArticle*, Element& destination, TObjet*) { destination = nullptr; }
    static std::string Tracer(TArticle* e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(TArticle*, IFormatter*, ClasseRef) {}
    static Element Lire(IFormatter*, ClasseRef) { return nullptr; }
    static Element Defaut() { return nullptr; }
};

TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfArticle, TMethodesElementArticle)

} // namespace tvl
