/*
 * Lists the start and stop functions of two modules, the folder ahead of the documents, in a
 * constant array that lasts as long as the program.
 */
#include "tables/cahiertextes/ModulesDocumentsJoints.h"

#include "tables/cahiertextes/DossierDocumentsJoints.h"
#include "tables/cahiertextes/TvlDocumentsJoints.h"

namespace tvl {

namespace {
constexpr Module kModulesDocumentsJoints[] = {
    {"DossierDocumentsJoints", InitialiserDossierDocumentsJoints, FinaliserDossierDocumentsJoints},
    {"DocumentsJoints", InitialiserDocumentsJoints, FinaliserDocumentsJoints},
};
} // namespace

ListeModules ModulesDocumentsJoints() { return kModulesDocumentsJoints; }

} // namespace tvl
