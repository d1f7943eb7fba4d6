#include "web/ModificationsInfosDiverses.h"

namespace tvl {

int ModifierInformationDiverse(const std::string&) { return 2; }
void FinaliserModificationsInfosDiverses() {}

} // namespace tvl
