#pragma once
// The golden records of the table tests: bytes written as hexadecimal pairs (spaces ignored), or a
// record of zero bytes with its fields placed at their offsets.
#include <cstdint>
#include <initializer_list>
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

// A disk record of n zero bytes with fields placed at their offsets (little-endian).
class Disque {
public:
    explicit Disque(size_t n) : o_(n, 0) {}
    Disque& U32(size_t a, uint32_t v) {
        for (int i = 0; i < 4; ++i) o_.at(a + i) = uint8_t(v >> (8 * i));
        return *this;
    }
    Disque& Octet(size_t a, uint8_t v) {
        o_.at(a) = v;
        return *this;
    }
    // A length byte, then the characters.
    Disque& Chaine(size_t a, const std::string& s) {
        o_.at(a) = uint8_t(s.size());
        for (size_t i = 0; i < s.size(); ++i) o_.at(a + 1 + i) = uint8_t(s[i]);
        return *this;
    }
    Disque& Octets(size_t a, const std::string& s) { return Octets(a, std::vector<uint8_t>(s.begin(), s.end())); }
    Disque& Octets(size_t a, std::initializer_list<uint8_t> v) { return Octets(a, std::vector<uint8_t>(v)); }
    Disque& Octets(size_t a, const std::vector<uint8_t>& v) {
        for (size_t i = 0; i < v.size(); ++i) o_.at(a + i) = v[i];
        return *this;
    }
    operator std::vector<uint8_t>() const { return o_; }

private:
    std::vector<uint8_t> o_;
};

} // namespace essai
