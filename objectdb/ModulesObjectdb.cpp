#include "objectdb/ModulesObjectdb.h"

#include "objectdb/Article.h"
#include "objectdb/Champ.h"
#include "objectdb/CustomTable.h"
#include "objectdb/Parametres.h"
#include "objectdb/ProprietesPubliees.h"
#include "objectdb/Referentiel.h"
#include "objectdb/TableauIndices.h"

namespace tvl {

namespace {
void FinaliserReferentiel() {
    FinaliserArticles();
    TReferentiel::Finaliser();
}

constexpr Module kModules[] = {
    {"TableauIndices", InitialiserTableauIndices, nullptr},
    {"Parametres", InitialiserParametres, nullptr},
    {"ProprietesPubliees", InitialiserProprietesPubliees, FinaliserProprietesPubliees},
    {"Champ", InitialiserChamps, FinaliserChamps},
    {"CustomTable", InitialiserCustomTable, nullptr},
    {"Referentiel", nullptr, FinaliserReferentiel},
};
} // namespace

ListeModules ModulesObjectdb() { return kModules; }

} // namespace tvl
