#pragma once
// The seven tables of levels, groups and services as one family: started in dependency order and
// registered into the catalogue, stopped in reverse, found by tag.
#include "tables/UniteTable.h"

namespace tvl {

// The name under which the services follow the classes' and subjects' record events: a class with a
// whole-class service is in use (the table's own refusal); a class leaving the year, archived or
// deleted, takes its services (whole-class and class-and-group, with their sub-services) and then its
// links to the groups drawn from it; a deleted subject takes its
// sub-subjects with their services, then its services; a subject's
// change of reference subject moves the level links of its services' levels.
inline constexpr const char* kAbonneServices = "Services";

void InitialiserUnitesServices();
void FinaliserUnitesServices();
// The unit of that tag among the seven; nullptr for another tag.
TUniteTable* UniteServicesParTag(const char* tag);

} // namespace tvl
