#include "admin/settings/PeriodesNotation.h"

namespace tvl {

TPagePeriodesNotation::TPagePeriodesNotation(QWidget* parent) : QWidget(parent) {}
void TPagePeriodesNotation::Actualiser() {}

TPageHorsPeriodes::TPageHorsPeriodes(QWidget* parent) : QWidget(parent) {}
void TPageHorsPeriodes::Actualiser() {}

} // namespace tvl
