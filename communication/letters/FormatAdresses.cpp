#include "communication/letters/FormatAdresses.h"

namespace tvl {

void ParametrerFormatAdresses(QString&) {}

} // namespace tvl
