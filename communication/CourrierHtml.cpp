#include "communication/CourrierHtml.h"

namespace tvl {

std::string EchapperHtml(const std::string& texte) {
    std::string r;
    for (char c : texte) {
        switch (c) {
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '&': r += "&amp;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

} // namespace tvl
