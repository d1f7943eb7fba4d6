/*
 * Lists the modules of the object base with their start and end functions, and hands that table to
 * the caller. The functions are not called here. A nullptr stands for a phase in which the module
 * has nothing to run.
 */
#include "objectdb/ModulesObjectdb.h"

#include "objectdb/Article.h"
#include "objectdb/ChangementDeLangue.h"
#include "objectdb/Champ.h"
#include "objectdb/CustomTable.h"
#include "objectdb/HooksTraduction.h"
#include "objectdb/Parametres.h"
#include "objectdb/ProprietesPubliees.h"
#include "objectdb/Referentiel.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"

namespace tvl {

namespace {
// L'arbre du référentiel part avec les classes finalisables ; les prototypes d'articles ici.
void FinaliserReferentiel() { FinaliserArticles(); }

// The position of an entry is its place in the start order, so a new module must come after those
// it needs. The table has static lifetime and outlives any caller.
constexpr Module kModules[] = {
    {"TableauIndices", InitialiserTableauIndices, nullptr},
    {"Parametres", InitialiserParametres, nullptr},
    {"ProprietesPubliees", InitialiserProprietesPubliees, FinaliserProprietesPubliees},
    {"Champ", InitialiserChamps, FinaliserChamps},
    {"CustomTable", InitialiserCustomTable, nullptr},
    {"Referentiel", InitialiserReferentiel, FinaliserReferentiel},
    {"HooksTraduction", InitialiserHooksTraduction, FinaliserHooksTraduction},
    {"ChangementDeLangue", nullptr, FinaliserChangementDeLangue},
    {"Traduction", InitialiserTraduction, FinaliserTraduction},
};
} // namespace

ListeModules ModulesObjectdb() { return kModules; }

} // namespace tvl
