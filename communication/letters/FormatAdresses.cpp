#include "communication/letters/FormatAdresses.h"

namespace tvl {

void ParametrerFormatAdresses(QString&) {}
bool PaysResponsableAEcrire(const QString&) { return true; }

} // namespace tvl
