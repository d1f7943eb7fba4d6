#pragma once
// The period links of classes and services, the pupils' bonus points, the test-service links and
// the training-module links as one family: started in dependency order, each registered into the
// catalogue, and their answers installed into the tables built before them. In the marks' room, the
// highest whose tables they start and read; started with the services (ModulesLiensPeriodes).
#include <cstdint>

namespace tvl {

// The name under which these tables follow the record events of the classes and services.
inline constexpr const char* kAbonneLiensPeriodes = "LiensPeriodes";

void InitialiserUnitesLiensPeriodes();
// Installs the answers of these tables into the hooks of the periods, calendar, period selection,
// modules and services, and subscribes them to the classes' and services' record events (done once
// by the module start; the finalisation withdraws the subscriptions).
void InstallerReponsesLiensPeriodes();
void FinaliserUnitesLiensPeriodes();

// Walk action over the pupils of a class whose scheme changed (`code`: an int, the new scheme 1 to
// 3): the current pupil's bonuses and appraisals move to its periods, and a continuous scheme takes
// his trimester and semester wishes away.
bool EleveAdapterAuGenreNotation(void* code);

} // namespace tvl
