#include "objectdb/ArrayOfArticle.h"

#include "foundation/ArrayTemplateImpl.h"
#include "objectdb/Article.h"

namespace tvl {

int TMethodesElementArticle::Comparer(TArticle* a, TArticle* b, void* donnee, int32_t) {
    if (a == b) return 0;
    if (!a || !b) return a ? 1 : -1;
    switch (reinterpret_cast<uintptr_t>(donnee)) {
    case 0: return TArticle::Comparer(a, b);
    case 1: return a->Handle < b->Handle ? -1 : a->Handle > b->Handle ? 1 : 0;
    default: return 0;
    }
}

std::string TMethodesElementArticle::Tracer(TArticle* e, uint8_t option, TCustomTraceur* traceur) {
    return e ? e->Tracer(option, traceur) : std::string();
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfArticle, TMethodesElementArticle)

} // namespace tvl
