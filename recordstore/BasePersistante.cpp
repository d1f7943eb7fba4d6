#include "recordstore/BasePersistante.h"

#include "recordstore/TablePersistante.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TBasePersistante, TBaseReseau, nullptr, CreerVierge<TBasePersistante>)

TErreur* TBasePersistante::NouvelleTable(ClasseRef classeArticle, TTable*& table) {
    TTablePersistante* t = nullptr;
    TErreur* e = TTablePersistante::Creer(classeArticle, this, t);
    table = t;
    return e;
}

} // namespace tvl
