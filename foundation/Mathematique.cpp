#include "foundation/Mathematique.h"

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>

namespace tvl {

TVL_DEFINIR_CLASSE(TMethodesMathematique, TClasseNonInstanciable)

namespace {
constexpr uint16_t kMotParDefaut = 0x1372;  // arrondi au plus proche, précision étendue
constexpr uint16_t kMasqueArrondi = 0x0C00;
constexpr double kEntierMax = 2147483647.0;
} // namespace

uint16_t TMethodesMathematique::LireControleFPU() {
    uint16_t mode = 0;
    switch (std::fegetround()) {
    case FE_DOWNWARD: mode = 1; break;
    case FE_UPWARD: mode = 2; break;
    case FE_TOWARDZERO: mode = 3; break;
    default: mode = 0; break;
    }
    return static_cast<uint16_t>((kMotParDefaut & ~kMasqueArrondi) | (mode << 10));
}

void TMethodesMathematique::EcrireControleFPU(uint16_t mot) {
    static constexpr int kModes[] = {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};
    std::fesetround(kModes[(mot & kMasqueArrondi) >> 10]);
}

bool TMethodesMathematique::EgauxATolerance(double a, double b) {
    const double t = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    return std::fabs(a - b) <= t;
}

int32_t TMethodesMathematique::PartieEntiere(double x) {
    if (std::isnan(x)) return 0;
    if (x > kEntierMax) return 2147483647;
    if (x < -kEntierMax) return -2147483647;
    const double f = std::floor(x);
    if (EgauxATolerance(f + 1.0, x)) return static_cast<int32_t>(f + 1.0);
    return static_cast<int32_t>(f);
}

int32_t TMethodesMathematique::Arrondir(uint8_t mode, double x) {
    switch (mode) {
    case 0: return PartieEntiere(x);
    case 1: return PartieEntiere(x + 0.5);
    case 2: return -PartieEntiere(-x);
    default: {
        if (std::isnan(x)) return 0;
        const double r = std::nearbyint(x);
        if (r > kEntierMax) return 2147483647;
        if (r < -kEntierMax - 1.0) return static_cast<int32_t>(-2147483647 - 1);
        return static_cast<int32_t>(r);
    }
    }
}

int32_t TMethodesMathematique::CompterBitsOctet(uint8_t octet) { return std::popcount(octet); }

int32_t TMethodesMathematique::CompterBits(const void* tampon, std::size_t nombreOctets) {
    const auto* p = static_cast<const uint8_t*>(tampon);
    int32_t n = 0;
    for (std::size_t i = 0; i < nombreOctets; ++i) n += std::popcount(p[i]);
    return n;
}

} // namespace tvl
