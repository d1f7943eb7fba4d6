#pragma once
// The period links of classes and services, the pupils' bonus points, the test-service links and
// the training-module links as one family: started in dependency order, each registered into the
// catalogue, and their answers installed into the tables built before them.
namespace tvl {

void InitialiserUnitesLiensPeriodes();
// Installs the answers of these tables into the hooks of the classes, periods, calendar, period
// selection, modules and services (done once by the module start).
void InstallerReponsesLiensPeriodes();
void FinaliserUnitesLiensPeriodes();

} // namespace tvl
