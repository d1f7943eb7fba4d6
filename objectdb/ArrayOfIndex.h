#pragma once
// Tableaux d'index : rangés par nom (casse ignorée) ; la copie d'un tableau copie les index pour la
// table cible.
#include "foundation/ArrayInstances.h"

namespace tvl {

class TBase;
class TCustomTable;
class TIndex;

// Le contexte de la copie d'un tableau d'index.
class TParametreAssignationIndex : public TObjet {
    TVL_CLASSE(TParametreAssignationIndex)
public:
    TParametreAssignationIndex(TBase* ancienneBase, TBase* nouvelleBase, TCustomTable* tableSource,
                               TCustomTable* tableCible)
        : AncienneBase(ancienneBase), NouvelleBase(nouvelleBase), TableSource(tableSource), TableCible(tableCible) {}
    TBase* AncienneBase;
    TBase* NouvelleBase;
    TCustomTable* TableSource;
    TCustomTable* TableCible;
};

struct TMethodesElementIndex {
    using Element = TIndex*;
    static int Comparer(TIndex* a, TIndex* b, void*, int32_t);
    // Avec un TParametreAssignationIndex : un index neuf, copie de la source ; sinon aucun.
    static void Copier(TIndex* source, Element& destination, TObjet* parametre);
    static std::string Tracer(TIndex*, uint8_t, TCustomTraceur*) { return {}; }
    static void Ecrire(TIndex*, IFormatter*, ClasseRef) {}
    static Element Lire(IFormatter*, ClasseRef) { return nullptr; }
    static Element Defaut() { return nullptr; }
};

TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfIndex, TMethodesElementIndex)

} // namespace tvl
