#pragma once
// The persistent base: a network base whose tables are persistent tables.
#include "recordstore/BaseReseau.h"

namespace tvl {

class TBasePersistante : public TBaseReseau {
    TVL_CLASSE(TBasePersistante)
public:
    explicit TBasePersistante(const std::string& nom) : TBaseReseau(nom) {}
    explicit TBasePersistante(TVierge v) : TBaseReseau(v) {}

protected:
    TErreur* NouvelleTable(ClasseRef classeArticle, TTable*& table) override;
};

} // namespace tvl
