// The letters' printer.
#include "communication/mailmerge/ImprimanteCourrier.h"

#include <vector>

#include "print/device/VyxPrinter.h"

namespace tvl {

bool AucuneImprimanteCourrier() {
    try {
        return VyxPrinter().Printers().empty();
    } catch (...) {
        return true;
    }
}

std::string NomImprimanteCourrier() {
    try {
        TVyxPrinter& p = VyxPrinter();
        const int32_t i = p.PrinterIndex();
        const std::vector<std::string>& noms = p.Printers();
        return i >= 0 && size_t(i) < noms.size() ? noms[size_t(i)] : std::string();
    } catch (...) {
        return std::string();
    }
}

} // namespace tvl
