#pragma once
// The seven tables of levels, groups and services as one family: started in dependency order and
// registered into the catalogue, stopped in reverse, found by tag.
#include "tables/UniteTable.h"

namespace tvl {

void InitialiserUnitesServices();
void FinaliserUnitesServices();
// The unit of that tag among the seven; nullptr for another tag.
TUniteTable* UniteServicesParTag(const char* tag);

} // namespace tvl
