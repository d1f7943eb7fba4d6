#pragma once
// Smoke runs of the benchmarks inside the tests (TAVELIN_BENCH_ESSAI=1): the same code on tiny
// sizes, so that a benchmark that stops running, or waits for somebody, is caught in seconds.
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tvl::bench {

inline bool EssaiRapide() {
    static const bool oui = [] {
        const char* v = std::getenv("TAVELIN_BENCH_ESSAI");
        return v && *v && std::strcmp(v, "0") != 0;
    }();
    return oui;
}

// The size measured: n itself, or in a smoke run a hundredth of it, never below the minimum.
template <class T> T Taille(T n, T minimum = 10) { return EssaiRapide() ? std::max<T>(n / 100, minimum) : n; }

} // namespace tvl::bench
