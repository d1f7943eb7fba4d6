/*
 * Adds no behaviour to the network table: Creer hands the work to the parent's CreerDeClasse.
 */
#pragma once
// The table of a persistent base.
#include <cstdint>

#include "recordstore/TableReseau.h"

namespace tvl {

class TTablePersistante : public TTableReseau {
    TVL_CLASSE(TTablePersistante)
public:
    explicit TTablePersistante(TVierge v) : TTableReseau(v) {}
    static TErreur* Creer(ClasseRef classeArticle, TBase* base, TTablePersistante*& table) {
        return CreerDeClasse(classeArticle, base, table);
    }

    int32_t Reserve = 0;

protected:
    // CreerDeClasse, a member of TTableReseau, calls the protected constructor below through new
    // T.
    friend class TTableReseau;
    TTablePersistante(ClasseRef classeArticle, TBase* base) : TTableReseau(classeArticle, base) {}
};

} // namespace tvl
