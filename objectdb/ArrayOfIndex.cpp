#include "objectdb/ArrayOfIndex.h"

#include "foundation/ArrayOfObject.h"
#include "foundation/ArrayTemplateImpl.h"
#include "objectdb/Index.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TParametreAssignationIndex, TObjet)

int TMethodesElementIndex::Comparer(TIndex* a, TIndex* b, void*, int32_t) {
    return ComparerNoms(a ? a->Nom : "", b ? b->Nom : "");
}

void TMethodesElementIndex::Copier(TIndex* source, Element& destination, TObjet* parametre) {
    auto* p = dynamic_cast<TParametreAssignationIndex*>(parametre);
    destination = source && p && p->TableCible ? TIndex::CopieDe(*source, p->TableCible) : nullptr;
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfIndex, TMethodesElementIndex)

} // namespace tvl
