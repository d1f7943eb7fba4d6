/*
 * Keeps the ASCII digits of a text in their order and drops the rest, so "+33 (0)1 23" gives
 * "330123".
 */
#include "imports/eleves/ChiffresSconet.h"

namespace tvl {

std::string GarderChiffres(const std::string& texte) {
    std::string r;
    r.reserve(texte.size());
    for (char c : texte)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

} // namespace tvl
