#pragma once
// Wall time of one call, in the unit asked (milliseconds unless told).
#include <chrono>
#include <ratio>

namespace tvl::bench {

template <typename Unite = std::milli, typename F>
double Mesurer(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, Unite>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace tvl::bench
