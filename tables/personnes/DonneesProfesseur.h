#pragma once
// The data a teacher works on: the services, classes and groups carrying the run-time "extracted"
// mark. The marks are not journalled and do not mark the base modified.
#include <cstdint>

namespace tvl {

// Clears the extracted marks of every service, class and group, then marks the teacher's services
// (with the sub-services of the main services he teaches a part of) with their classes and
// groups; with `classesPrincipales` adds the classes of which he is head teacher, with
// `classesActives` every active class, each with all its services and their groups.
void MarquerDonneesProfesseur(uint32_t professeur, bool classesPrincipales, bool classesActives);

} // namespace tvl
