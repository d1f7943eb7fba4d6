#pragma once
// A fixed-capacity 1252 text as it stands in a record: a length byte, then N bytes, zero past the
// length.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tvl {

template <size_t N>
struct ShortString {
    uint8_t Longueur;
    char Caracteres[N];

    std::string Texte() const { return std::string(Caracteres, std::min<size_t>(Longueur, N)); }
    // Cut to the capacity.
    void Affecter(std::string_view s) {
        Longueur = static_cast<uint8_t>(std::min(s.size(), N));
        std::memset(Caracteres, 0, N);
        std::memcpy(Caracteres, s.data(), Longueur);
    }
    // From the N + 1 bytes of a disk record: a length above the capacity is cut, the bytes past the
    // length are not kept.
    void Lire(const uint8_t* disque) { Affecter(std::string_view(reinterpret_cast<const char*>(disque + 1), std::min<size_t>(disque[0], N))); }
    void Ecrire(uint8_t* disque) const {
        const size_t n = std::min<size_t>(Longueur, N);
        disque[0] = static_cast<uint8_t>(n);
        std::memset(disque + 1, 0, N);
        std::memcpy(disque + 1, Caracteres, n);
    }
};
static_assert(sizeof(ShortString<40>) == 41);

inline uint32_t LireU32(const uint8_t* d) {
    return d[0] | d[1] << 8 | d[2] << 16 | static_cast<uint32_t>(d[3]) << 24;
}
inline void EcrireU32(uint32_t v, uint8_t* d) {
    for (int i = 0; i < 4; ++i) d[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline uint16_t LireU16(const uint8_t* d) { return static_cast<uint16_t>(d[0] | d[1] << 8); }
inline void EcrireU16(uint16_t v, uint8_t* d) {
    d[0] = static_cast<uint8_t>(v);
    d[1] = static_cast<uint8_t>(v >> 8);
}
inline double LireDouble(const uint8_t* d) {
    uint64_t b = 0;
    for (int i = 7; i >= 0; --i) b = b << 8 | d[i];
    double v;
    std::memcpy(&v, &b, 8);
    return v;
}
inline void EcrireDouble(double v, uint8_t* d) {
    uint64_t b;
    std::memcpy(&b, &v, 8);
    for (int i = 0; i < 8; ++i) d[i] = static_cast<uint8_t>(b >> (8 * i));
}

} // namespace tvl
