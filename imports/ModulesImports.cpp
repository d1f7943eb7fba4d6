#include "imports/ModulesImports.h"

#include "imports/ImportBanqueAppreciations.h"
#include "imports/xml/BaseDbXML.h"

namespace tvl {

namespace {
void FinaliserBaseDbXMLModules() {}

constexpr Module kModules[] = {
    {"BaseDbXML", InitialiserBaseDbXML, FinaliserBaseDbXMLModules},
    {"ImportBanqueAppreciations", InitialiserImportBanqueAppreciations, FinaliserImportBanqueAppreciations},
};
} // namespace

ListeModules ModulesImports() { return kModules; }

} // namespace tvl
