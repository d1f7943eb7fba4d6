#pragma once
// Bytes written as hexadecimal pairs, spaces ignored: the golden records of the table tests.
#include <cstdint>
#include <string>
#include <vector>

namespace essai {

inline std::vector<uint8_t> Hex(const char* texte) {
    std::vector<uint8_t> o;
    for (const char* p = texte; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        o.push_back(uint8_t(std::stoi(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return o;
}

} // namespace essai
