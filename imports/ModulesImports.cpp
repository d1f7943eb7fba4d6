#include "imports/ModulesImports.h"

#include "imports/ChoixSourceImport.h"
#include "imports/ImportBanqueAppreciations.h"
#include "imports/xml/BaseDbXML.h"

namespace tvl {

namespace {
void FinaliserBaseDbXMLModules() {}

constexpr Module kModules[] = {
    {"BaseDbXML", InitialiserBaseDbXML, FinaliserBaseDbXMLModules},
    {"ImportBanqueAppreciations", InitialiserImportBanqueAppreciations, FinaliserImportBanqueAppreciations},
    {"ChoixSourceImport", InitialiserChoixSourceImport, FinaliserChoixSourceImport},
};
} // namespace

ListeModules ModulesImports() { return kModules; }

} // namespace tvl
