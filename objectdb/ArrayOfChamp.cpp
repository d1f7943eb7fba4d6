#include "objectdb/ArrayOfChamp.h"

#include "foundation/ArrayOfObject.h"
#include "foundation/ArrayTemplateImpl.h"
#include "objectdb/Champ.h"

namespace tvl {

int TMethodesElementChamp::Comparer(TCustomChamp* a, TCustomChamp* b, void* donnee, int32_t) {
    switch (reinterpret_cast<uintptr_t>(donnee)) {
    case 0: return ComparerNoms(a ? a->Nom : "", b ? b->Nom : "");
    case 1: return std::less<const void*>()(a, b) ? -1 : a == b ? 0 : 1;
    default: return 0;
    }
}

void TMethodesElementChamp::Copier(TCustomChamp* source, Element& destination, TObjet* parametre) {
    auto* p = dynamic_cast<TParametreAssignationChamp*>(parametre);
    destination = source && p ? source->Dupliquer(*p) : nullptr;
}

std::string TMethodesElementChamp::Tracer(TCustomChamp* e, uint8_t option, TCustomTraceur* traceur) {
    return TracerInstance(e, option, traceur);
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfChamp, TMethodesElementChamp)

} // namespace tvl
