#include "web/SaisiesInfosDiverses.h"

namespace tvl {

void SaisiesInfosDiversesAncrer(QWidget*) {}
void SaisiesInfosDiversesRetirer() {}
void SaisiesInfosDiversesActualiser(bool) {}
void SaisiesInfosDiversesActualiserCorrecteur() {}
bool SaisiesInfosDiversesCorpsEnEdition() { return false; }
bool SaisiesInfosDiversesSaisieComplete() { return false; }
void InformationDiverseAffecterEnumere(uint32_t) {}
void InitialiserSaisiesInfosDiverses() {}
void FinaliserSaisiesInfosDiverses() {}

} // namespace tvl
