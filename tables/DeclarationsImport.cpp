#include "tables/DeclarationsImport.h"

#include <algorithm>
#include <utility>

#include "tables/CatalogueTables.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {
std::vector<std::pair<const TUniteTable*, DeclarationImport>>& Declarations() {
    static std::vector<std::pair<const TUniteTable*, DeclarationImport>> d;
    return d;
}
} // namespace

void DeclarerImport(const TUniteTable& unite, DeclarationImport declaration) {
    RetirerImport(unite);
    Declarations().emplace_back(&unite, std::move(declaration));
}

void RetirerImport(const TUniteTable& unite) {
    auto& d = Declarations();
    d.erase(std::remove_if(d.begin(), d.end(), [&](const auto& e) { return e.first == &unite; }), d.end());
}

const DeclarationImport* ImportDeclare(int numeroTable, TUniteTable** unite) {
    for (const auto& [u, declaration] : Declarations()) {
        if (u->Description().NumeroTable != numeroTable) continue;
        // a unit replaced in the catalogue no longer answers for its table
        TUniteTable* courante = UniteParTag(u->Description().Tag);
        if (courante != u) continue;
        if (unite) *unite = courante;
        return &declaration;
    }
    return nullptr;
}

std::string NomSecondExemplaire(const std::string& nom, size_t longueur) { return ("2_" + nom).substr(0, longueur); }

} // namespace tvl
