#include "foundation/ComparateursCles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/windows/Collation.h"

namespace tvl {

namespace {

template <typename T>
T Lire(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
int32_t Signe(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Année * 12 + mois d'une date en jours depuis le 30/12/1899 (l'heure est ignorée).
int64_t MoisAbsolu(double date) {
    if (!std::isfinite(date)) return date > 0 ? INT64_MAX : INT64_MIN;
    if (date > 3e6) date = 3e6;    // garde le calcul civil dans ses bornes ; bien au-delà de toute date réelle
    if (date < -3e6) date = -3e6;
    // Date civile d'un nombre de jours (depuis le 1/1/1970), calendrier grégorien proleptique.
    int64_t z = static_cast<int64_t>(std::trunc(date)) - 25569 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return y * 12 + m;
}

} // namespace

int32_t ComparerOctets(const void* a, const void* b, uint32_t taille) {
    const int r = std::memcmp(a, b, taille);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int32_t ComparerOctetsInverse(const void* a, const void* b, uint32_t taille) {
    return -ComparerOctets(a, b, taille);
}

int32_t ComparerChaineCourte(const void* a, const void* b, uint32_t taille) {
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    std::size_t la = pa[0], lb = pb[0];
    if (taille > 0) {
        la = std::min<std::size_t>(la, taille - 1);
        lb = std::min<std::size_t>(lb, taille - 1);
    }
    return win::CompareIgnoreCase1252(std::string_view(reinterpret_cast<const char*>(pa + 1), la),
                                      std::string_view(reinterpret_cast<const char*>(pb + 1), lb));
}

int32_t ComparerOctet(const void* a, const void* b, uint32_t) {
    return int32_t(Lire<uint8_t>(a)) - int32_t(Lire<uint8_t>(b));
}

int32_t ComparerOctetInverse(const void* a, const void* b, uint32_t) {
    return int32_t(Lire<uint8_t>(b)) - int32_t(Lire<uint8_t>(a));
}

int32_t ComparerMot(const void* a, const void* b, uint32_t) {
    return Signe(Lire<uint16_t>(a), Lire<uint16_t>(b));
}

int32_t ComparerCardinal(const void* a, const void* b, uint32_t) {
    return Signe(Lire<uint32_t>(a), Lire<uint32_t>(b));
}

int32_t ComparerCardinalInverse(const void* a, const void* b, uint32_t) {
    return Signe(Lire<uint32_t>(b), Lire<uint32_t>(a));
}

int32_t ComparerEntier(const void* a, const void* b, uint32_t) {
    return Signe(Lire<int32_t>(a), Lire<int32_t>(b));
}

int32_t ComparerEntierLongueur(const void* a, const void* b, uint32_t taille) {
    return ComparerEntier(a, b, taille);
}

int32_t ComparerMemoireParMots(const void* a, const void* b, uint32_t taille) {
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    for (uint32_t i = 0; i + 4 <= taille; i += 4) {
        const uint32_t x = Lire<uint32_t>(pa + i), y = Lire<uint32_t>(pb + i);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int32_t ComparerReels(const void* a, const void* b, uint32_t taille) {
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    for (uint32_t i = 0; i + 8 <= taille; i += 8) {
        // Même tolérance que la comparaison des durées.
        if (const int32_t r = ComparerDeuxReels(Lire<double>(pa + i), Lire<double>(pb + i))) return r;
    }
    return 0;
}

int32_t ComparerReelsCroissants(const void* a, const void* b, uint32_t taille) {
    return ComparerReels(a, b, taille);
}

int32_t ComparerReelsDecroissants(const void* a, const void* b, uint32_t taille) {
    return ComparerReels(b, a, taille);
}

int32_t ComparerMois(const void* a, const void* b, uint32_t) {
    return Signe(MoisAbsolu(Lire<double>(a)), MoisAbsolu(Lire<double>(b)));
}

int32_t ComparerDomaines(const void* a, const void* b, uint32_t) {
    uint64_t x = 0, y = 0;
    std::memcpy(&x, a, 7);
    std::memcpy(&y, b, 7);
    if constexpr (std::endian::native == std::endian::big) {
        x = __builtin_bswap64(x) >> 8;
        y = __builtin_bswap64(y) >> 8;
    }
    const uint64_t diff = x ^ y;
    if (diff == 0) return 0;
    // La semaine 0 est examinée en dernier : on la fait tourner au-dessus de la semaine 55.
    const uint64_t d = (diff >> 1) | ((diff & 1) << 55);
    const uint64_t bit = uint64_t(1) << std::countr_zero(d);
    const uint64_t xa = (x >> 1) | ((x & 1) << 55);
    return (xa & bit) ? -1 : 1;
}

namespace {

// Jusqu'à huit octets, le premier dans l'octet de poids fort, des zéros après un champ plus court.
uint64_t Prefixe(const void* champ, uint32_t taille) {
    unsigned char o[8] = {};
    std::memcpy(o, champ, std::min<uint32_t>(taille, 8));
    uint64_t r = 0;
    for (unsigned char c : o) r = r << 8 | c;
    return r;
}

uint64_t AbregerOctets(const void* champ, uint32_t taille) { return Prefixe(champ, taille); }
uint64_t AbregerOctetsInverse(const void* champ, uint32_t taille) { return ~Prefixe(champ, taille); }
uint64_t AbregerOctet(const void* champ, uint32_t) { return Lire<uint8_t>(champ); }
uint64_t AbregerOctetInverse(const void* champ, uint32_t) { return 255u - Lire<uint8_t>(champ); }
uint64_t AbregerMot(const void* champ, uint32_t) { return Lire<uint16_t>(champ); }
uint64_t AbregerCardinal(const void* champ, uint32_t) { return Lire<uint32_t>(champ); }
uint64_t AbregerCardinalInverse(const void* champ, uint32_t) { return ~Lire<uint32_t>(champ); }
uint64_t AbregerEntier(const void* champ, uint32_t) { return Lire<uint32_t>(champ) ^ 0x80000000u; }

uint64_t AbregerMemoireParMots(const void* champ, uint32_t taille) {
    const auto* p = static_cast<const unsigned char*>(champ);
    const uint64_t premier = Lire<uint32_t>(p);
    return premier << 32 | (taille >= 8 ? Lire<uint32_t>(p + 4) : 0);
}

uint64_t AbregerMois(const void* champ, uint32_t) {
    return uint64_t(MoisAbsolu(Lire<double>(champ))) ^ (uint64_t(1) << 63);
}

// Semaines 1 à 55 puis 0 depuis le bit de poids fort ; une semaine tenue rend la valeur plus petite.
uint64_t AbregerDomaines(const void* champ, uint32_t) {
    uint64_t x = 0;
    std::memcpy(&x, champ, 7);
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x) >> 8;
    const uint64_t xa = (x >> 1) | ((x & 1) << 55);
    uint64_t r = 0;
    for (int k = 0; k < 56; ++k) r |= ((xa >> k) & 1) << (63 - k);
    return ~r;
}

uint64_t AbregerChaineCourte(const void* champ, uint32_t taille) {
    const auto* p = static_cast<const unsigned char*>(champ);
    std::size_t n = p[0];
    if (taille > 0) n = std::min<std::size_t>(n, taille - 1);
    return win::PrimaryPrefix1252(std::string_view(reinterpret_cast<const char*>(p + 1), n));
}

} // namespace

TFonctionAbreviation AbreviationDe(TFonctionComparaison comparer, uint32_t taille) {
    struct Paire {
        TFonctionComparaison comparer;
        TFonctionAbreviation abreger;
        uint32_t tailleMin;  // octets que lit le comparateur quelle que soit la taille
    };
    static constexpr Paire kPaires[] = {
        {ComparerOctets, AbregerOctets, 0},
        {ComparerOctetsInverse, AbregerOctetsInverse, 0},
        {ComparerChaineCourte, AbregerChaineCourte, 1},
        {ComparerOctet, AbregerOctet, 1},
        {ComparerOctetInverse, AbregerOctetInverse, 1},
        {ComparerMot, AbregerMot, 2},
        {ComparerCardinal, AbregerCardinal, 4},
        {ComparerCardinalInverse, AbregerCardinalInverse, 4},
        {ComparerEntier, AbregerEntier, 4},
        {ComparerEntierLongueur, AbregerEntier, 4},
        {ComparerMemoireParMots, AbregerMemoireParMots, 4},
        {ComparerMois, AbregerMois, 8},
        {ComparerDomaines, AbregerDomaines, 7},
    };
    for (const Paire& p : kPaires)
        if (p.comparer == comparer) return taille >= p.tailleMin ? p.abreger : nullptr;
    return nullptr;
}

} // namespace tvl
